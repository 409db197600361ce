#pragma once
// The data behind the fitting graph: validation rows from a file and estimated rows from the
// results memo, each reduced to one x and one y column, and the points of the two kinds of graph.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Extended.h"
#include "shared/Logic/Elements.h"

namespace trelo {

struct DataSet {
    std::vector<Extended> x;
    std::vector<Extended> y;
    int count() const { return static_cast<int>(y.size()); }
};

// The captions of the graph window's column fields: a frame for each data set, a label for
// each column.
inline constexpr const char* EstimatedDataCaption = "Estimated Data";
inline constexpr const char* ValidationDataCaption = "Validation Data";
inline constexpr const char* KnownOutputsName = "Known outputs";
inline constexpr const char* ColumnForXCaption = "Column for X";
inline constexpr const char* ColumnForYCaption = "Column for Y";

// A column field, and its name in messages ("Validation Data, Column for Y").
struct ColumnField {
    const Field& field;
    std::string name;
};

// Reads rows 1 to (number of lines - number of empty lines), so empty lines may only trail. The
// column numbers are read for every row and limited to the fields the row has, then to at least
// 1. A ConversionError names the column field that is no integer, or the source ("Results", a
// file name) and line of a value that is no number; a ListIndexError names the source and line
// of a row with no fields.
DataSet loadDataSet(const std::string& source, const std::vector<std::string>& lines,
                    const ColumnField& columnX, const ColumnField& columnY);

using Point = std::pair<Extended, Extended>;

struct FittingPlot {
    std::vector<Point> correct;  // the red line
    std::vector<Point> estimated;  // the green squares
    // The axes' titles: the plotted columns' names where the table named them, else empty.
    std::string titleX, titleY;
};

enum class GraphKind { XY, YY };

// X-Y: the validation rows by ascending x as the line, the estimated rows as points.
// Y-Y: the diagonal over the y values of both sets as the line, and row by row (as far as both
// sets reach) the point (estimated y, validation y): estimates across, validation values up. A
// Y-Y graph with no rows plots nothing.
FittingPlot fittingPlot(GraphKind kind, const DataSet& validation, const DataSet& estimated);

// The state of the fitting graph: both data sets, kept between draws.
class FittingGraph {
public:
    struct Columns {
        const Field& estimatedX;
        const Field& estimatedY;
        const Field& validationX;
        const Field& validationY;
    };

    // Loads the validation data from the file that `chooseFile` names (nothing chosen keeps the
    // previous validation data), or from `known` without asking when it holds lines (the rows to
    // estimate with their known outputs, in the columns of the results); then the estimated data
    // from the lines of `results`, and returns the points to plot. A failing load leaves that data
    // set as it was; its error names the file or the memo by its caption, and the line.
    // `columnNames` names the results' columns (an imported table's inputs, then outputs): a
    // plotted column of the results or of the known rows must be one of them (a ListIndexError
    // names the field), and the axes are titled with the plotted columns' names.
    FittingPlot draw(GraphKind kind, const std::function<std::optional<std::string>()>& chooseFile,
                     const Memo& results, const Columns& columns,
                     const std::vector<std::string>& known = {},
                     const std::vector<std::string>& columnNames = {});

    const DataSet& validation() const { return validation_; }
    const DataSet& estimated() const { return estimated_; }

private:
    DataSet validation_;
    DataSet estimated_;
};

}  // namespace trelo
