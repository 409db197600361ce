#include "trelo/handlers/ExportHandlers.h"

#include "platform/CommaText.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"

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

ExportedResults ExportHandlers::exportLines() const
{
    const int inputs = s_.engine.NofIpNd - 1;
    const int outputs = s_.engine.NofOpNd;
    std::vector<std::string> inputNames = numberedNames("input", inputs);
    std::vector<std::string> outputNames = numberedNames("output", outputs);
    const std::size_t columns = inputNames.size() + outputNames.size();
    if (s_.imported.columnNames.size() == columns) {
        inputNames.assign(s_.imported.columnNames.begin(),
                          s_.imported.columnNames.begin() + inputs);
        outputNames.assign(s_.imported.columnNames.begin() + inputs, s_.imported.columnNames.end());
    }
    const bool known = s_.knownRowsHold();
    std::vector<std::string> header = inputNames;
    for (const std::string& name : outputNames)
        header.push_back(name + " estimate");
    if (known)
        header.insert(header.end(), outputNames.begin(), outputNames.end());

    std::vector<std::string> lines = {joinCommaText(header)};
    const std::vector<std::string> results = s_.window.MemoResults.lines();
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
            for (const Extended value : s_.imported.known.outputs[row])
                items.push_back(plainNumberText(value, 12, 5));
        lines.push_back(joinCommaText(items));
        ++row;
    }
    return {lines, {}};
}

void ExportHandlers::exportResults(const std::optional<std::string>& fileName)
{
    if (!fileName)
        return;
    if (!s_.trained) {
        s_.window.dialogs.showMessage("Export Results: no trained network; click Train and "
                                      "Estimate first");
        return;
    }
    const ExportedResults exported = exportLines();
    if (!exported.error.empty())
        s_.window.dialogs.showMessage(exported.error);
    else
        writeTextFile(*fileName, joinLines(exported.lines));
}

}  // namespace trelo
