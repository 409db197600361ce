#include "trelo/handlers/ImportHandlers.h"

#include <algorithm>
#include <utility>

#include "platform/CommaText.h"
#include "platform/NumberText.h"
#include "trelo/handlers/FieldCaptions.h"

namespace trelo {

namespace {

// Conditions that train a network on an imported table (those of examples/Treloinput.txt), and
// for the hidden layer half the columns chosen.
constexpr const char* StartingTolerance = "0.001";
constexpr const char* StartingMaxIter = "60000";
constexpr std::size_t FewestStartingHidden = 4;

// A condition still as a fresh window shows it (or emptied): the user has not set it.
bool unset(const Field& field)
{
    return field.text() == "0" || field.text().empty();
}

}  // namespace

std::string startingConditions(DisplayElements& w, std::size_t columns)
{
    const std::string hidden =
        intToText(static_cast<std::int64_t>(std::max(FewestStartingHidden, (columns + 1) / 2)));
    std::string filled;
    for (const auto& [field, value] : {std::pair{&w.EditNofHdNd, hidden},
                                       std::pair{&w.EditTolranc, std::string(StartingTolerance)},
                                       std::pair{&w.EditMaxIter, std::string(StartingMaxIter)}}) {
        if (!unset(*field))
            continue;
        field->setText(value);
        filled += (filled.empty() ? "" : ", ") + captionName(field->caption()) + " " + value;
    }
    return filled.empty() ? filled
                          : "Conditions not set were filled so that Train trains: " + filled;
}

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
    keep(dataFile, importFiles(dataFile, choice, s_.engine.random(), estimateFile));
}

void ImportHandlers::importTable(const std::string& dataFile, const DataTable& data,
                                 const ImportChoice& choice,
                                 const std::optional<DataTable>& estimateTable)
{
    keep(dataFile, importData(data, choice, s_.engine.random(), estimateTable));
}

void ImportHandlers::keep(const std::string& dataFile, ImportedData imported)
{
    DisplayElements& w = s_.window;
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
    // The counts are the table's now, even where they equal the condition file's.
    std::erase_if(s_.fieldsFromFile, [&w](const FieldFromFile& from) {
        return from.field == &w.EditNofIpNd || from.field == &w.EditNofOpNd;
    });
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
    w.EditLbIter.setText("0");
    s_.importNote = skippedNote(imported.skippedRows);
    if (!imported.constantNote.empty())
        s_.importNote += (s_.importNote.empty() ? "" : "\n") + imported.constantNote;
    // Said until the next Train, which runs with the conditions the fields then show.
    if (s_.freshConditions)
        if (const std::string filled = startingConditions(w, kept.columnNames.size());
            !filled.empty())
            s_.runNotes.push_back(filled);
    s_.freshConditions = false;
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
