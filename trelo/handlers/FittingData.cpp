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
    const int wanted = textToInt(columnField.field.text(), columnField.name);
    const int count = static_cast<int>(fields.size());
    if (count == 0)
        throw ListIndexError(where + " has no values; empty lines may only follow the last row");
    return fields[static_cast<std::size_t>(std::max(std::min(wanted, count), 1) - 1)];
}

std::string columnName(const char* dataSet, const char* column)
{
    return std::string(dataSet) + ", " + column;
}

}  // namespace

DataSet loadDataSet(const std::string& source, const std::vector<std::string>& lines,
                    const ColumnField& columnX, const ColumnField& columnY)
{
    DataSet data;
    const int rows = countNonEmptyLines(lines);
    for (int r = 0; r < rows; ++r) {
        const auto fields = splitCommaText(lines[static_cast<std::size_t>(r)]);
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
        std::stable_sort(plot.correct.begin(), plot.correct.end(),
                         [](const Point& a, const Point& b) { return a.first < b.first; });
        for (int r = 0; r < estimated.count(); ++r)
            plot.estimated.emplace_back(estimated.x[r], estimated.y[r]);
        return plot;
    }

    const int rows = std::min(validation.count(), estimated.count());
    if (rows == 0)
        return plot;
    Extended low = validation.y.front();
    Extended high = low;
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
                               const std::vector<std::string>& known)
{
    if (!known.empty())
        validation_ = loadDataSet(
            KnownOutputsName, known,
            {columns.validationX, columnName(ValidationDataCaption, ColumnForXCaption)},
            {columns.validationY, columnName(ValidationDataCaption, ColumnForYCaption)});
    else if (const auto file = chooseFile(); file && !file->empty())
        validation_ = loadDataSet(
            shownFileName(*file), readTextFileLines(*file),
            {columns.validationX, columnName(ValidationDataCaption, ColumnForXCaption)},
            {columns.validationY, columnName(ValidationDataCaption, ColumnForYCaption)});
    estimated_ =
        loadDataSet(captionName(results.caption()), results.lines(),
                    {columns.estimatedX, columnName(EstimatedDataCaption, ColumnForXCaption)},
                    {columns.estimatedY, columnName(EstimatedDataCaption, ColumnForYCaption)});
    return fittingPlot(kind, validation_, estimated_);
}

}  // namespace trelo
