/*
 * Shows the "Graph" window: a chart with a line series for the validation data and a scatter
 * series for the estimates, both on the same two value axes, above four column fields, an X-Y/Y-Y
 * choice and a Draw button. Draw reads the fields through Columns and passes them, with the
 * results memo, the file chooser, the known lines and the column names, to FittingGraph::draw.
 * plot then scales the returned points and fills both series. FollowData and DrawRsGraph reset the
 * chart to empty, so a plot never outlives the data it came from.
 */
#include "trelo/windows/TGraph.h"

#include <vector>

#include <QButtonGroup>
#include <QChartView>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QValueAxis>

#include "shared/QtElements/ChartAxes.h"
#include "shared/QtElements/QtDialogs.h"
#include "shared/QtElements/QtField.h"
#include "shared/QtElements/WindowFont.h"
#include "shared/QtElements/WindowPlacement.h"
#include "shared/VyEdit/TVyEdit.h"

namespace trelo {

namespace {

// A right-aligned 49x22 field with its starting text; the caller keeps the pointer and the parent
// owns the widget.
TVyEdit* columnEdit(QWidget* parent, const char* name, int left, int top, const char* text)
{
    auto* edit = new TVyEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(TVyEdit::taRightJustify);
    edit->setGeometry(left, top, 49, 22);
    edit->setText(text);
    return edit;
}

// The label is sized to its text by adjustSize; only the parent holds it.
void label(QWidget* parent, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->move(left, top);
    label->adjustSize();
}

// The box is only a frame: the labels and fields are children of the window, not of the box, and
// sit over it by coordinates alone.
void group(QWidget* parent, const char* title, int left, int top)
{
    auto* box = new QGroupBox(title, parent);
    box->setGeometry(left, top, 145, 81);
}

}  // namespace

// The four column fields as the data loaders read them.
class TGraph::Columns {
public:
    // Wraps the window's four edits, so buildControls must already have created them; BtRDrawClick
    // builds a new Columns on each click.
    explicit Columns(TGraph& graph)
        : cc1_(*graph.EditCC1), cc2_(*graph.EditCC2), cv1_(*graph.EditCV1), cv2_(*graph.EditCV2)
    {}
    // The order is x then y of the estimated data, then x then y of the validation data.
    FittingGraph::Columns fields() const { return {cc1_, cc2_, cv1_, cv2_}; }

private:
    QtField cc1_, cc2_, cv1_, cv2_;
};

// ownDialogs_ is declared before dialogs_, so it exists by the time dialogs_ binds to it when no
// dialogs are passed in.
TGraph::TGraph(const Memo& results, ChooseFile chooseFile, UserDialogs* dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), results_(results), chooseFile_(std::move(chooseFile)),
      ownDialogs_(dialogs ? nullptr : std::make_unique<QtDialogs>(*this, "Trelo")),
      dialogs_(dialogs ? *dialogs : *ownDialogs_)
{
    setObjectName("Graph");
    setWindowTitle("Graph");
    closeOnEscape(*this);
    setFont(windowFont(WindowFace::Arial, 8));
    resize(371, 435);
    move(0, 0);

    auto* bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(8, 296, 353, 129);
    buildChart();
    buildControls();
}

TGraph::~TGraph() = default;

void TGraph::buildChart()
{
    auto* chart = new QChart;
    chart->setTitle("Accuracy of Trelo");
    chart->setTitleBrush(Qt::blue);
    chart->setTitleFont(windowFont(WindowFace::Arial, 9));
    chart->legend()->setVisible(true);
    chart->legend()->setFont(windowFont(WindowFace::Arial, 7));
    chart->setMargins(QMargins(2, 2, 2, 2));

    // "Correct" is the validation line and "Estimated" the points, matching points.correct and
    // points.estimated in plot.
    series1_ = new QLineSeries;
    series1_->setObjectName("Series1");
    series1_->setName("Correct");
    series1_->setPen(QPen(Qt::red, 2));
    series2_ = new QScatterSeries;
    series2_->setObjectName("Series2");
    series2_->setName("Estimated");
    series2_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    series2_->setMarkerSize(7);
    series2_->setColor(Qt::green);
    series2_->setBorderColor(Qt::darkGreen);
    chart->addSeries(series1_);
    chart->addSeries(series2_);

    axisX_ = new QValueAxis;
    axisY_ = new QValueAxis;
    for (auto* axis : {axisX_, axisY_}) {
        axis->setLabelsFont(windowFont(WindowFace::Arial, 7));
        axis->setLabelFormat("%.4g");
    }
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    // The cast gives the initializer list a single element type; attaching both series to both
    // axes maps them through the same ranges.
    for (QXYSeries* series :
         {static_cast<QXYSeries*>(series1_), static_cast<QXYSeries*>(series2_)}) {
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }

    Chart1 = new QChartView(chart, this);
    Chart1->setObjectName("Chart1");
    Chart1->setGeometry(8, 0, 353, 297);
}

void TGraph::buildControls()
{
    group(this, EstimatedDataCaption, 24, 304);
    label(this, ColumnForXCaption, 32, 332);
    label(this, ColumnForYCaption, 32, 356);
    EditCC1 = columnEdit(this, "EditCC1", 112, 328, "1");
    EditCC2 = columnEdit(this, "EditCC2", 112, 352, "2");

    group(this, ValidationDataCaption, 200, 304);
    label(this, QString(" ") + ColumnForXCaption, 208, 332);  // with a leading blank
    label(this, QString(" ") + ColumnForYCaption, 208, 356);
    EditCV1 = columnEdit(this, "EditCV1", 288, 328, "1");
    EditCV2 = columnEdit(this, "EditCV2", 288, 352, "2");

    auto* box = new QGroupBox(this);
    box->setObjectName("RGCD");
    box->setGeometry(24, 387, 193, 33);
    RGCD = new QButtonGroup(this);
    RGCD->setObjectName("RGCD");
    // Id 0 is X-Y and id 1 is Y-Y; EnblSelCol and BtRDrawClick both test checkedId() == 0.
    const char* items[] = {"X-Y Graph", "Y-Y Graph"};
    for (int index = 0; index < 2; ++index) {
        auto* item = new QRadioButton(items[index], box);
        item->setGeometry(8 + 92 * index, 8, 84, 18);
        RGCD->addButton(item, index);
    }
    // EnblSelCol does not run here, so all four fields start enabled, which suits the X-Y default.
    RGCD->button(0)->setChecked(true);
    connect(RGCD, &QButtonGroup::idClicked, this, [this] { EnblSelCol(); });

    BtRDraw = new QPushButton("Draw", this);
    BtRDraw->setObjectName("BtRDraw");
    BtRDraw->setGeometry(264, 395, 75, 25);
    connect(BtRDraw, &QPushButton::clicked, this, [this] { BtRDrawClick(); });
    setTabOrder(EditCC1, EditCC2);
    setTabOrder(EditCC2, EditCV1);
    setTabOrder(EditCV1, EditCV2);
}

void TGraph::DrawRsGraph(std::optional<int> firstOutputColumn)
{
    // For example, 3 sets both "Column for Y" fields to "3" and leaves the x columns as they were.
    if (firstOutputColumn)
        for (TVyEdit* edit : {EditCC2, EditCV2})
            edit->setText(QString::number(*firstOutputColumn));
    show();
    raise();
    // Called after show, so the window always opens on an empty chart.
    FollowData();
}

void TGraph::FollowData()
{
    series1_->clear();
    series2_->clear();
    axisX_->setTitleText({});
    axisY_->setTitleText({});
}

void TGraph::EnblSelCol()
{
    // A Y-Y graph plots only the y columns, so the x fields are disabled while it is chosen.
    const bool xy = RGCD->checkedId() == 0;
    EditCC1->setEnabled(xy);
    EditCV1->setEnabled(xy);
}

void TGraph::BtRDrawClick()
{
    // Any error thrown in the body ends in a message through dialogs_, and nothing is plotted.
    runHandler(dialogs_, [this] {
        const Columns columns(*this);
        const auto kind = RGCD->checkedId() == 0 ? GraphKind::XY : GraphKind::YY;
        // An unset callback gives an empty list, the same as having no known outputs or no
        // imported names.
        const FittingPlot points =
            data_.draw(kind, chooseFile_, results_, columns.fields(),
                       knownLines_ ? knownLines_() : std::vector<std::string>{},
                       columnNames_ ? columnNames_() : std::vector<std::string>{});
        plot(points);
    });
}

// The axes span the validation data; estimated points far off them (a diverged network) are
// clipped, and the axes' titles say so.
void TGraph::plot(const FittingPlot& points)
{
    // The QLists keep the points for the series; the vectors give linearScale each axis's
    // coordinates separately.
    QList<QPointF> correct, estimated;
    std::vector<double> correctX, correctY, estimatedX, estimatedY;
    for (const auto& [x, y] : points.correct) {
        correct.append(QPointF(static_cast<qreal>(x), static_cast<qreal>(y)));
        correctX.push_back(correct.back().x());
        correctY.push_back(correct.back().y());
    }
    for (const auto& [x, y] : points.estimated) {
        estimated.append(QPointF(static_cast<qreal>(x), static_cast<qreal>(y)));
        estimatedX.push_back(estimated.back().x());
        estimatedY.push_back(estimated.back().y());
    }
    // Each axis is scaled on its own from both data sets' values along it.
    const AxisScale x = linearScale(correctX, estimatedX);
    const AxisScale y = linearScale(correctY, estimatedY);
    // Both series go through the same two scales, so validation and estimates share one view.
    series1_->replace(viewPoints(correct, x, y));
    series2_->replace(viewPoints(estimated, x, y));
    applyScale(*axisX_, x);
    applyScale(*axisY_, y);
    // The clipped flag lets the title say when some points lie outside the axes.
    axisX_->setTitleText(axisTitle(QString::fromStdString(points.titleX), x.clipped));
    axisY_->setTitleText(axisTitle(QString::fromStdString(points.titleY), y.clipped));
}

}  // namespace trelo
