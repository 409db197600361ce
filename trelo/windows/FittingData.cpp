/*
 * Turns comma-separated lines into x and y columns and builds the point sets the fitting graph
 * draws. FittingGraph::draw reloads the validation data only when a file name is chosen, always
 * rereads the estimated data from the result lines, and hands both to fittingPlot for either an
 * x-y plot or estimated against correct outputs.
 */
#include "trelo/windows/FittingData.h"

#include <algorithm>

#include "platform/CommaText.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"

namespace trelo {

namespace {

const std::string& column(const std::vector<std::string>& fields, const Field& columnField)
{
    const int count = static_cast<int>(fields.size());
    // The column number is clamped to 1..count: with three fields "5" takes the third and "0" the
    // first; only a row with no fields, where chosen stays 1 above count 0, throws.
    const int chosen = std::max(std::min(textToInt(columnField.text()), count), 1);
    if (chosen > count)
        throw ListIndexError("List index out of bounds (" + std::to_string(chosen - 1) + ")");
    return fields[static_cast<std::size_t>(chosen - 1)];
}

}  // namespace

DataSet loadDataSet(const std::vector<std::string>& lines, const Field& columnX,
                    const Field& columnY)
{
    DataSet data;
    // Lines are taken by position, the first `rows` of them, where rows is the number of non-empty
    // lines.
    const int rows = countNonEmptyLines(lines);
    for (int r = 0; r < rows; ++r) {
        const auto fields = splitCommaText(lines[static_cast<std::size_t>(r)]);
        data.x.push_back(textToExtended(column(fields, columnX)));
        data.y.push_back(textToExtended(column(fields, columnY)));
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

    // Each point pairs the estimated y with the validation y for the rows both sets have; the
    // diagonal runs from the lowest to the highest y of either set, every y counted.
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
                               const std::vector<std::string>& resultLines, const Columns& columns)
{
    // Cancelling or an empty name keeps the validation data of the previous draw.
    if (const auto file = chooseFile(); file && !file->empty())
        validation_ =
            loadDataSet(readTextFileLines(*file), columns.validationX, columns.validationY);
    estimated_ = loadDataSet(resultLines, columns.estimatedX, columns.estimatedY);
    return fittingPlot(kind, validation_, estimated_);
}

}  // namespace trelo
