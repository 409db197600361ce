// Estimated outputs written behind the inputs of the rows to estimate. They are written without
// thousands separators: the comma separates the items of a results line.
#include "platform/CommaText.h"
#include "platform/NumberText.h"
#include "trelo/engine/FieldCaptions.h"
#include "trelo/engine/TEngine.h"

namespace trelo {

void TEngine::EstimateOut()
{
    const Extended Coef = realField(window_.EditCoefSgm);
    const Extended Thr = threshold();
    const int rows = intField(window_.EditNofEstm);
    const auto inputs = static_cast<std::size_t>(NofIpNd - 1);
    TNodeRow h, o;
    for (int r = 1; r <= rows; ++r) {
        NeuralCompt(EstmX[r], h, o, Coef, Thr);
        RTransRange(o, MaxY, MinY, NofOpNd);
        // Items after the inputs are the outputs of an earlier estimation: they are replaced.
        std::vector<std::string> items = splitCommaText(window_.MemoResults.line(r - 1));
        if (items.size() > inputs)
            items.resize(inputs);
        std::string line = joinCommaText(items);
        for (int k = 1; k <= NofOpNd; ++k)
            line += ", " + plainNumberText(o[k], 12, 5);
        window_.MemoResults.setLine(r - 1, line);
    }
}

}  // namespace trelo
