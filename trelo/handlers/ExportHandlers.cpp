// Export Results: the rows to estimate as CSV with a header.
#include "platform/CommaText.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "trelo/handlers/DisplayHandlers.h"

namespace trelo {

namespace {

// "name1", "name2"... for columns that were not imported with names.
std::vector<std::string> numberedNames(const char* name, int count)
{
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n)
        names.push_back(name + std::to_string(n));
    return names;
}

}  // namespace

ExportedResults DisplayHandlers::exportLines() const
{
    const int inputs = engine_.NofIpNd - 1;
    const int outputs = engine_.NofOpNd;
    std::vector<std::string> inputNames = numberedNames("input", inputs);
    std::vector<std::string> outputNames = numberedNames("output", outputs);
    const std::size_t columns = inputNames.size() + outputNames.size();
    if (columnNames_.size() == columns) {
        inputNames.assign(columnNames_.begin(), columnNames_.begin() + inputs);
        outputNames.assign(columnNames_.begin() + inputs, columnNames_.end());
    }
    const bool known = knownRowsHold();
    std::vector<std::string> header = inputNames;
    for (const std::string& name : outputNames)
        header.push_back(name + " estimate");
    if (known)
        header.insert(header.end(), outputNames.begin(), outputNames.end());

    std::vector<std::string> lines = {joinCommaText(header)};
    const std::vector<std::string> results = window_.MemoResults.lines();
    std::size_t row = 0;
    for (std::size_t n = 0; n < results.size(); ++n) {
        std::vector<std::string> items = splitCommaText(results[n]);
        if (items.empty())
            continue;
        if (items.size() != columns)
            return {{},
                    "Export Results: line " + std::to_string(n + 1) +
                        " of Results holds no estimates; click Estimate first"};
        if (known)
            for (const Extended value : known_.outputs[row])
                items.push_back(plainNumberText(value, 12, 5));
        lines.push_back(joinCommaText(items));
        ++row;
    }
    return {lines, {}};
}

void DisplayHandlers::ExportClick(const std::optional<std::string>& fileName)
{
    runHandler(window_.dialogs, [&] {
        if (!fileName)
            return;
        if (!trained_) {
            window_.dialogs.showMessage("Export Results: no trained network; click Train and "
                                        "Estimate first");
            return;
        }
        const ExportedResults exported = exportLines();
        if (!exported.error.empty())
            window_.dialogs.showMessage(exported.error);
        else
            writeTextFile(*fileName, joinLines(exported.lines));
    });
}

}  // namespace trelo
