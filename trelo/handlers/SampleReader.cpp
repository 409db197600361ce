// The supervised samples and the rows to estimate, read from their memos (or taken as numbers
// while a memo still holds the rows an import gave it) and handed to the engine.
#include <algorithm>
#include <string>

#include "platform/CommaText.h"
#include "platform/FileNames.h"
#include "platform/NamedNumbers.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "trelo/handlers/FieldCaptions.h"
#include "trelo/handlers/TrainingHandlers.h"

namespace trelo {

namespace {

// A memo that holds rows, the field that shows their count, where its lines were loaded from,
// and the rows it was given as numbers.
struct RowSource {
    const Memo& memo;
    Field& countField;
    const std::optional<LinesFromFile>& file;
    const RowsAsNumbers& numbers;
};

// " (Treloinput.txt line 11)" for line r of the memo when it holds the lines loaded from a file,
// else empty.
std::string fileLineOf(const RowSource& source, const std::vector<std::string>& lines, int r)
{
    if (!source.file || source.file->lines != lines)
        return "";
    return " (" + fileLineName(source.file->fileName, source.file->firstLine + r - 1) + ")";
}

// "line r of <memo>", and the file's line when the memo holds the lines loaded from it.
std::string memoLineName(const RowSource& source, const std::vector<std::string>& lines, int r)
{
    return "line " + intToText(r) + " of " + captionName(source.memo.caption()) +
           fileLineOf(source, lines, r);
}

// The first `itemsNeeded` numbers of every row, when the memo still holds the rows it was given
// as numbers and each has that many; the items of those lines are the numbers' own texts.
std::optional<ValueRows> givenNumbers(const RowSource& source,
                                      const std::vector<std::string>& lines,
                                      std::size_t itemsNeeded)
{
    if (lines != source.numbers.lines)
        return std::nullopt;
    ValueRows rows;
    rows.reserve(source.numbers.values.size());
    for (const std::vector<Extended>& row : source.numbers.values) {
        if (row.size() < itemsNeeded)
            return std::nullopt;
        rows.emplace_back(row.begin(), row.begin() + static_cast<long>(itemsNeeded));
    }
    return rows;
}

// True when every row holds exactly `itemsNeeded` numbers.
bool allOfWidth(const ValueRows& rows, std::size_t itemsNeeded)
{
    return std::all_of(rows.begin(), rows.end(), [itemsNeeded](const std::vector<Extended>& row) {
        return row.size() == itemsNeeded;
    });
}

// Counts the rows of the memo (its lines less the empty ones), writes the count into the count
// field and reads rows 1..count, `itemsNeeded` items each, into `values`, or gives the rows the
// memo was given as numbers where they are just those (a large imported table is not copied).
// A short line ends the reading with a message (nullptr); an item that is no number raises a
// ConversionError naming the memo's line and, when it was loaded from a file, the file's line. `given` tells whether the rows are those numbers.
const ValueRows* readRows(const RowSource& source, std::size_t itemsNeeded, UserDialogs& dialogs,
                          ValueRows& values, bool& given)
{
    const std::vector<std::string> lines = source.memo.lines();
    const int rows = countNonEmptyLines(lines);
    source.countField.setText(intToText(rows));
    given = lines == source.numbers.lines;
    if (given && allOfWidth(source.numbers.values, itemsNeeded))
        return &source.numbers.values;
    if (auto numbers = givenNumbers(source, lines, itemsNeeded)) {
        values = std::move(*numbers);
        return &values;
    }
    given = false;
    values.reserve(static_cast<std::size_t>(rows));
    for (int r = 1; r <= rows; ++r) {
        const std::vector<std::string> items =
            splitCommaText(lines[static_cast<std::size_t>(r - 1)]);
        if (items.size() < itemsNeeded) {
            dialogs.showMessage("Number of data is few at " + memoLineName(source, lines, r));
            return nullptr;
        }
        const std::string where =
            source.memo.caption() + " line " + intToText(r) + fileLineOf(source, lines, r);
        std::vector<Extended>& row = values.emplace_back();
        row.reserve(itemsNeeded);
        for (std::size_t j = 0; j < itemsNeeded; ++j)
            row.push_back(textToExtended(items[j], where));
    }
    return &values;
}

}  // namespace

bool TrainingHandlers::DataConfirm()
{
    DisplayElements& w = s_.window;
    TEngine& e = s_.engine;
    ValueRows read;
    bool imported = false;
    const ValueRows* samples =
        readRows({w.MemoLoadData, w.EditNofData, s_.samplesFile, s_.imported.samples},
                 static_cast<std::size_t>(e.NofIpNd - 1) + static_cast<std::size_t>(e.NofOpNd),
                 w.dialogs, read, imported);
    if (!samples)
        return false;
    // An imported input of one value was kept with a note at the import; the memo's own rows
    // keep the rule that every column has a range.
    if (const auto column = e.DataConfirm(*samples, bias(), imported)) {
        w.dialogs.showMessage("Column " + intToText(*column) +
                              " of the supervised data has one value only; ranges need two");
        return false;
    }
    return true;
}

bool TrainingHandlers::InptConfirm()
{
    DisplayElements& w = s_.window;
    ValueRows read;
    bool imported = false;
    const ValueRows* rows =
        readRows({w.MemoResults, w.EditNofEstm, s_.rowsFile, s_.imported.estimates},
                 static_cast<std::size_t>(s_.engine.NofIpNd - 1), w.dialogs, read, imported);
    if (!rows)
        return false;
    s_.engine.InptConfirm(*rows, bias());
    return true;
}

}  // namespace trelo
