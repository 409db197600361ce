/*
 * Builds the fitting graph's data: each source's lines are split into comma or blank separated
 * fields, one x and one y column are taken from every row, and the two data sets become the points
 * of an X-Y or a Y-Y plot. draw checks the plotted column numbers against an imported table's
 * column names first. It then loads the validation set (known rows or a chosen file) and then the
 * estimated set from the results memo, and keeps both in FittingGraph between draws. Each set is
 * built locally and assigned only after its load succeeds.
 */
#include "trelo/handlers/FittingData.h"

#include <algorithm>

#include "platform/CommaText.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/NamedNumbers.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "trelo/handlers/FieldCaptions.h"

namespace trelo {

namespace {

const std::string& column(const std::vector<std::string>& fields, const ColumnField& columnField,
                          const std::string& where)
{
    // The field is parsed again for every row, so a field that is no integer is reported under its
    // own name before the row's fields are looked at.
    const int wanted = textToInt(columnField.field.text(), columnField.name);
    const int count = static_cast<int>(fields.size());
    if (count == 0)
        throw ListIndexError(where + " has no values; empty lines may only follow the last row");
    // Clamps the wanted column to 1..count and then makes it 0-based. For example, with 3 fields,
    // 5 takes the third field, and 0 or -2 takes the first.
    return fields[static_cast<std::size_t>(std::max(std::min(wanted, count), 1) - 1)];
}

std::string columnName(const char* dataSet, const char* column)
{
    return std::string(dataSet) + ", " + column;
}

// The name of the table's column that a plotted column field chooses; a number outside the
// table is refused, where reading the rows would quietly take their last or first column.
const std::string& namedColumn(const ColumnField& columnField,
                               const std::vector<std::string>& columnNames)
{
    // Unlike column(), nothing is clamped here, so a wrong number is refused rather than plotted
    // from another column.
    const int wanted = textToInt(columnField.field.text(), columnField.name);
    const int count = static_cast<int>(columnNames.size());
    if (wanted < 1 || wanted > count)
        throw ListIndexError(columnField.name + ": no column " + std::to_string(wanted) +
                             "; the imported table's columns are 1 to " + std::to_string(count));
    return columnNames[static_cast<std::size_t>(wanted - 1)];
}

}  // namespace

DataSet loadDataSet(const std::string& source, const std::vector<std::string>& lines,
                    const ColumnField& columnX, const ColumnField& columnY)
{
    DataSet data;
    // The count of non-empty lines is the number of rows read from the top. With four rows and one
    // trailing empty line, 4 rows are read. An empty line inside the rows is still read, and the
    // row after it is dropped.
    const int rows = countNonEmptyLines(lines);
    for (int r = 0; r < rows; ++r) {
        const auto fields = splitCommaText(lines[static_cast<std::size_t>(r)]);
        // The row's 1-based line in the source names every error of this row.
        const std::string where = source + " line " + std::to_string(r + 1);
        data.x.push_back(textToExtended(column(fields, columnX, where), where));
        data.y.push_back(textToExtended(column(fields, columnY, where), where));
    }
    return data;
}

FittingPlot fittingPlot(GraphKind kind, const DataSet& validation, const DataSet& estimated)
{
    FittingPlot plot;
    if (kind == GraphKind::XY) {
        for (int r = 0; r < validation.count(); ++r)
            plot.correct.emplace_back(validation.x[r], validation.y[r]);
        // A stable sort keeps rows with equal x in their order in the source, so the red line is
        // drawn the same way on each draw. The estimated points are left unsorted because they are
        // not joined.
        std::stable_sort(plot.correct.begin(), plot.correct.end(),
                         [](const Point& a, const Point& b) { return a.first < b.first; });
        for (int r = 0; r < estimated.count(); ++r)
            plot.estimated.emplace_back(estimated.x[r], estimated.y[r]);
        return plot;
    }

    // The Y-Y plot stops at the shorter set. With no rows it returns before front() is read on an
    // empty vector.
    const int rows = std::min(validation.count(), estimated.count());
    if (rows == 0)
        return plot;
    Extended low = validation.y.front();
    Extended high = low;
    // The diagonal spans every y of both sets, not only the paired rows. With validation y {2,5}
    // and estimated y {1,4,9}, the line runs from (1,1) to (9,9), and the points are (1,2) and
    // (4,5).
    for (const auto* data : {&validation, &estimated})
        for (Extended y : data->y) {
            low = std::min(low, y);
            high = std::max(high, y);
        }
    plot.correct = {{low, low}, {high, high}};
    for (int r = 0; r < rows; ++r)
        plot.estimated.emplace_back(estimated.y[r], validation.y[r]);
    return plot;
}

FittingPlot FittingGraph::draw(GraphKind kind,
                               const std::function<std::optional<std::string>()>& chooseFile,
                               const Memo& results, const Columns& columns,
                               const std::vector<std::string>& known,
                               const std::vector<std::string>& columnNames)
{
    const ColumnField validationX{columns.validationX,
                                  columnName(ValidationDataCaption, ColumnForXCaption)};
    const ColumnField validationY{columns.validationY,
                                  columnName(ValidationDataCaption, ColumnForYCaption)};
    const ColumnField estimatedX{columns.estimatedX,
                                 columnName(EstimatedDataCaption, ColumnForXCaption)};
    const ColumnField estimatedY{columns.estimatedY,
                                 columnName(EstimatedDataCaption, ColumnForYCaption)};
    // The titles, read before any data set changes: a refused column changes nothing.
    std::string titleX, titleY;
    // An imported table's names are checked before either data set is replaced, so a column number
    // outside the table throws with both sets unchanged.
    if (!columnNames.empty()) {
        const std::string& estimatedName = namedColumn(estimatedY, columnNames);
        if (kind == GraphKind::XY) {
            titleX = namedColumn(estimatedX, columnNames);
            titleY = estimatedName;
            if (!known.empty()) {
                // Known rows use the results' columns, so their column numbers are checked as
                // well. A chosen validation file need not share the table's columns, so it is not
                // checked.
                namedColumn(validationX, columnNames);
                namedColumn(validationY, columnNames);
            }
        } else {
            titleX = "estimated " + estimatedName;
            // Without known rows the y axis is titled after the estimated column, which then
            // doubles as the known values' column.
            titleY =
                "known " + (known.empty() ? estimatedName : namedColumn(validationY, columnNames));
        }
    }

    // Known lines are loaded without calling chooseFile. Otherwise a cancelled dialog (nullopt) or
    // an empty name keeps the previous validation data.
    if (!known.empty())
        validation_ = loadDataSet(KnownOutputsName, known, validationX, validationY);
    else if (const auto file = chooseFile(); file && !file->empty())
        validation_ =
            loadDataSet(shownFileName(*file), readTextFileLines(*file), validationX, validationY);
    // The validation set is already replaced when this load runs, so an error here leaves the new
    // validation data and the old estimated data.
    estimated_ =
        loadDataSet(captionName(results.caption()), results.lines(), estimatedX, estimatedY);
    FittingPlot plot = fittingPlot(kind, validation_, estimated_);
    plot.titleX = titleX;
    plot.titleY = titleY;
    return plot;
}

}  // namespace trelo
