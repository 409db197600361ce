#include "trelo/handlers/ConditionFileWriter.h"

#include "platform/CommaText.h"
#include "trelo/engine/InitialWeights.h"
#include "trelo/handlers/ConditionLines.h"

namespace trelo {

std::vector<std::string> conditionFileLines(const DisplayElements& w)
{
    std::vector<std::string> lines;
    lines.reserve(std::size(ConditionLines) + 1);
    for (const ConditionLine& condition : ConditionLines)
        lines.push_back(joinCommaText({condition.label, condition.value(w)}));
    // Line 8 is ignored by readers that know only lines 1 to 7: the rates ride on it, and the
    // choice of initial weights when they are scaled to the layer.
    std::vector<std::string> line8 = {"Samples", RateLabels[0], w.EditRlxParm.text(), RateLabels[1],
                                      w.EditAccParm.text()};
    if (w.CBScaledWeights.checked()) {
        line8.emplace_back(InitialWeightsLabel);
        line8.push_back(initialWeightsName(InitialWeights::Scaled));
    }
    lines.push_back(joinCommaText(line8));
    const std::vector<std::string> samples = w.MemoLoadData.lines();
    for (std::size_t n = 0; n < samples.size(); ++n) {
        if (splitCommaText(samples[n]).size() == 1)
            throw ConditionFileError("Line " + std::to_string(n + 1) +
                                     " of the supervised data holds one item: it would read "
                                     "back as the line that ends the supervised data");
        lines.push_back(samples[n]);
    }
    lines.push_back("Estimate");
    for (const std::string& row : w.MemoResults.lines())
        lines.push_back(row);
    return lines;
}

}  // namespace trelo
