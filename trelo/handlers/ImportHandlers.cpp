#include "trelo/handlers/ImportHandlers.h"

#include <utility>

#include "platform/CommaText.h"
#include "platform/NumberText.h"

namespace trelo {

std::string skippedNote(std::size_t rows)
{
    if (rows == 0)
        return {};
    return intToText(static_cast<std::int64_t>(rows)) +
           (rows == 1 ? " row with a missing cell skipped" : " rows with a missing cell skipped");
}

void ImportHandlers::importTable(const std::string& dataFile, const ImportChoice& choice,
                                 const std::optional<std::string>& estimateFile)
{
    DisplayElements& w = s_.window;
    ImportedData imported = importFiles(dataFile, choice, s_.engine.random(), estimateFile);
    if (!imported.ok()) {
        w.dialogs.showMessage(imported.error);
        return;
    }
    const std::string inputs = intToText(static_cast<std::int64_t>(imported.inputNames.size()));
    const std::string outputs = intToText(static_cast<std::int64_t>(imported.outputNames.size()));
    // A network of another shape cannot go on from the weights held now.
    if (inputs != w.EditNofIpNd.text() || outputs != w.EditNofOpNd.text())
        w.CheckBox1.setChecked(false);
    w.EditNofIpNd.setText(inputs);
    w.EditNofOpNd.setText(outputs);
    // Tables of many columns need weights that keep the sigmoids off their flat ends.
    w.CBScaledWeights.setChecked(true);
    w.EditNofIpNd.setEnabled(true);
    w.EditNofOpNd.setEnabled(true);
    w.MemoLoadData.setLines(imported.samples.lines);
    w.MemoResults.setLines(imported.estimates.lines);
    s_.trained = false;
    s_.forgetImport();
    ImportedRows& kept = s_.imported;
    kept.dataFile = dataFile;
    kept.columnNames = std::move(imported.inputNames);
    kept.columnNames.insert(kept.columnNames.end(), imported.outputNames.begin(),
                            imported.outputNames.end());
    // The memos' own lines, as they hold them, stand for the numbers.
    kept.samples = {w.MemoLoadData.lines(), std::move(imported.samples.values)};
    kept.estimates = {w.MemoResults.lines(), std::move(imported.estimates.values)};
    kept.known = std::move(imported.known);
    kept.validation = std::move(imported.validation);
    // An imported table is measured once per pass: the same result as after every update, for a
    // fraction of the work on a long table.
    w.CBPerPass.setChecked(true);
    s_.forgetFigures();
    s_.importNote = skippedNote(imported.skippedRows);
    if (!imported.constantNote.empty())
        s_.importNote += (s_.importNote.empty() ? "" : "\n") + imported.constantNote;
    s_.baseline.capture();
}

std::vector<std::string> ImportHandlers::knownLines() const
{
    if (!s_.knownRowsHold())
        return {};
    return rowLines(s_.imported.known);
}

std::vector<std::string> rowLines(const KnownRows& rows)
{
    std::vector<std::string> lines;
    for (std::size_t r = 0; r < rows.inputs.size(); ++r) {
        std::vector<std::string> items;
        for (const Extended x : rows.inputs[r])
            items.push_back(exactText(x));
        for (const Extended y : rows.outputs[r])
            items.push_back(exactText(y));
        lines.push_back(joinCommaText(items));
    }
    return lines;
}

}  // namespace trelo
