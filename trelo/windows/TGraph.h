#pragma once
// The window "Graph": estimated data of the results memo against validation data from a file,
// as an X-Y graph (validation line, estimated points) or a Y-Y graph (estimated y across,
// validation y up, with the diagonal where both agree).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "shared/Logic/Elements.h"
#include "trelo/handlers/FittingData.h"

class QButtonGroup;
class QChart;
class QChartView;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QValueAxis;
class TVyEdit;

namespace trelo {

class TGraph : public QWidget {
    Q_OBJECT
public:
    // The file chooser names the validation file; nullopt when the user cancels. It opens over
    // this window.
    using ChooseFile = std::function<std::optional<std::string>()>;

    // `dialogs`: null for the program's message boxes, which open over this window.
    TGraph(const Memo& results, ChooseFile chooseFile, UserDialogs* dialogs,
           QWidget* parent = nullptr);
    ~TGraph() override;

    // The rows to estimate with their known outputs, in the results' columns (empty when they
    // carry none): while there are any, Draw plots them as the validation data without asking
    // for a file.
    void setKnownOutputs(std::function<std::vector<std::string>()> knownLines)
    {
        knownLines_ = std::move(knownLines);
    }
    // The names of the results' columns (imported inputs, then outputs; empty without an
    // import): the axes are titled with the plotted columns' names.
    void setColumnNames(std::function<std::vector<std::string>()> columnNames)
    {
        columnNames_ = std::move(columnNames);
    }

    // Shows the window with an empty chart. With a column, both "Column for Y" fields start at
    // it: the first output column of the results after an Estimate.
    void DrawRsGraph(std::optional<int> firstOutputColumn = std::nullopt);
    void BtRDrawClick();  // loads both data sets and plots them; errors end in a message box
    // After All Clear, a load, an import or a Train the results that the chart plotted are gone
    // or stale: the chart and its axes' titles empty, as when the window opens, until the next
    // "Draw".
    void FollowData();
    void EnblSelCol();  // the x columns are used by the X-Y graph only
    // Draws the points loaded, with the axes' titles where the columns have names.
    void plot(const FittingPlot& points);

    QLineSeries& Series1() { return *series1_; }
    QScatterSeries& Series2() { return *series2_; }
    QValueAxis& axisX() { return *axisX_; }
    QValueAxis& axisY() { return *axisY_; }

private:
    class Columns;

    void buildChart();
    void buildControls();

    const Memo& results_;
    ChooseFile chooseFile_;
    std::function<std::vector<std::string>()> knownLines_;
    std::function<std::vector<std::string>()> columnNames_;
    std::unique_ptr<UserDialogs> ownDialogs_;
    UserDialogs& dialogs_;
    FittingGraph data_;

    QChartView* Chart1 = nullptr;
    QLineSeries* series1_ = nullptr;
    QScatterSeries* series2_ = nullptr;
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    TVyEdit* EditCC1 = nullptr;
    TVyEdit* EditCC2 = nullptr;
    TVyEdit* EditCV1 = nullptr;
    TVyEdit* EditCV2 = nullptr;
    QButtonGroup* RGCD = nullptr;
    QPushButton* BtRDraw = nullptr;
};

}  // namespace trelo
