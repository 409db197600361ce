/*
 * Shows how one output of the trained network responds to its inputs, around a current point.
 * rebuild fills the choosers from the engine and the column names, and puts the point at the
 * middle of each input's range. redraw then computes the profiles, the two-input map and its mask
 * of cells far from the training rows, and renders them into picture_ and the status label. Typing
 * a point, clicking a plot and Best Setting all end in setPoint, which stores the point and calls
 * redraw. redraw does nothing until rebuild has filled view_.point, so rebuild must run first.
 */
#include "trelo/windows/TResponse.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/CommaText.h"
#include "platform/NumberText.h"
#include "trelo/engine/MeasuredRegion.h"
#include "trelo/handlers/BestSetting.h"
#include "trelo/handlers/ResponseCsv.h"

namespace trelo {

namespace {

// The most inputs with a plot each; beyond them the map's two inputs and the first ones.
constexpr int ShownInputLimit = 12;
// Step counts handed to responseProfiles and responseMap.
constexpr int ProfileSteps = 61;
constexpr int MapSteps = 31;

// Formats the nearest-row distance for the status line.
QString numberText(Extended v)
{
    return QString::fromStdString(plainNumberText(v, 8, 4));
}

}  // namespace

// Lays out the controls in a grid: the three choosers on row 0, the point and region on row 1, the
// buttons and status on row 2, and the picture across all six columns on row 3.
TResponse::TResponse(const DisplayHandlers& handlers, QWidget* parent)
    : QWidget(parent), handlers_(handlers)
{
    setObjectName("Response");
    setWindowTitle("Response");
    auto* grid = new QGridLayout(this);
    const auto labelled = [&](int row, int column, const char* caption, QWidget* control) {
        grid->addWidget(new QLabel(caption, this), row, column);
        grid->addWidget(control, row, column + 1);
    };
    ComboOutput = new QComboBox(this);
    ComboOutput->setObjectName("ComboOutput");
    ComboAcross = new QComboBox(this);
    ComboAcross->setObjectName("ComboAcross");
    ComboUp = new QComboBox(this);
    ComboUp->setObjectName("ComboUp");
    EditPoint = new QLineEdit(this);
    EditPoint->setObjectName("EditPoint");
    EditRegion = new QLineEdit(QString::fromStdString(exactFixedText(MeasuredRegionDefault)), this);
    EditRegion->setObjectName("EditRegion");
    BtBest = new QPushButton("&Best Setting", this);
    BtBest->setObjectName("BtBest");
    BtSavePicture = new QPushButton("Save &Picture...", this);
    BtSavePicture->setObjectName("BtSavePicture");
    LabelEstimate = new QLabel(this);
    LabelEstimate->setObjectName("LabelEstimate");
    LabelEstimate->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabelEstimate->setWordWrap(true);
    PictureLabel = new QLabel(this);
    PictureLabel->setObjectName("PictureLabel");
    PictureLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelled(0, 0, "Output", ComboOutput);
    labelled(0, 2, "Map across", ComboAcross);
    labelled(0, 4, "up", ComboUp);
    labelled(1, 0, "Current point", EditPoint);
    grid->addWidget(EditPoint, 1, 1, 1, 3);
    labelled(1, 4, "Region", EditRegion);
    grid->addWidget(BtBest, 2, 0);
    grid->addWidget(BtSavePicture, 2, 1);
    grid->addWidget(LabelEstimate, 2, 2, 1, 4);
    grid->addWidget(PictureLabel, 3, 0, 1, 6);

    // Any chooser change drops the Best Setting text and marker, so they never stay on a view they
    // were not computed for.
    for (QComboBox* box : {ComboOutput, ComboAcross, ComboUp})
        connect(box, &QComboBox::activated, this, [this] {
            bestText_.clear();
            view_.best.reset();
            redraw();
        });
    connect(EditPoint, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also fires when focus leaves an unedited field, and redraw's setText
        // clears the modified flag, so only a user's edit gets past here.
        if (!EditPoint->isModified())
            return;
        bool ok = false;
        const std::vector<Extended> point = pointTyped(ok);
        // A point with an unreadable number or the wrong count is ignored, and the typed text
        // stays until the next redraw rewrites it.
        if (ok)
            setPoint(point);
    });
    connect(EditRegion, &QLineEdit::editingFinished, this, [this] { redraw(); });
    connect(BtBest, &QPushButton::clicked, this, [this] { BtBestClick(); });
    connect(BtSavePicture, &QPushButton::clicked, this, [this] {
        const QString file =
            QFileDialog::getSaveFileName(this, "Save Picture", "response.png", "PNG (*.png)");
        // A cancelled dialog returns an empty name, which becomes nullopt and saves nothing.
        BtSavePictureClick(file.isEmpty() ? std::nullopt : std::optional<QString>(file));
    });
}

// Inputs are counted as NofIpNd - 1, so this asks for a trained network with at least one input.
bool TResponse::networkReady() const
{
    return handlers_.trained() && handlers_.engine().NofIpNd >= 2;
}

// Rebuilds each time it is shown, so the point goes back to the middle of the ranges and the
// choosers to their first items.
void TResponse::ShowResponse()
{
    rebuild();
    show();
    raise();
}

void TResponse::FollowData()
{
    // A hidden window is left as it is; the next ShowResponse rebuilds it anyway.
    if (isVisible())
        rebuild();
}

void TResponse::rebuild()
{
    ComboOutput->clear();
    ComboAcross->clear();
    ComboUp->clear();
    // Clearing view_ empties the point, which keeps redraw idle if the network is not ready.
    view_ = {};
    bestText_.clear();
    if (!networkReady()) {
        LabelEstimate->setText("No trained network: click Train or Open Network first");
        picture_ = QImage();
        PictureLabel->setPixmap({});
        return;
    }
    const TEngine& e = handlers_.engine();
    const int inputs = e.NofIpNd - 1;
    const std::vector<std::string>& columns = handlers_.columnNames();
    // Column names are used only when there is one per input and output: 3 inputs and 1 output
    // need exactly 4 names, or else the inputs become "input1", "input2", ...
    const bool named =
        columns.size() == static_cast<std::size_t>(inputs) + static_cast<std::size_t>(e.NofOpNd);
    for (int i = 1; i <= inputs; ++i) {
        const std::string name =
            named ? columns[static_cast<std::size_t>(i - 1)] : "input" + intToText(i);
        view_.inputNames.push_back(name);
        ComboAcross->addItem(QString::fromStdString(name));
        ComboUp->addItem(QString::fromStdString(name));
        view_.lows.push_back(e.MinX[i]);
        view_.highs.push_back(e.MaxX[i]);
        // The starting value of each input is its midpoint: a range of 0 to 10 gives 5.
        view_.point.push_back((e.MinX[i] + e.MaxX[i]) / 2);
    }
    for (const std::string& name : handlers_.outputNames())
        ComboOutput->addItem(QString::fromStdString(name));
    ComboAcross->setCurrentIndex(0);
    // With a single input both choosers sit on it; redraw then builds no map.
    ComboUp->setCurrentIndex(inputs > 1 ? 1 : 0);
    const ResponseRows rows = handlers_.responseRows();
    training_ = rows.training;
    heldOut_ = rows.heldOut;
    redraw();
}

// Splits the field on commas; any unreadable item returns an empty point with ok false. ok is also
// false when the count differs from the inputs, as "1,2" for three inputs.
std::vector<Extended> TResponse::pointTyped(bool& ok) const
{
    std::vector<Extended> point;
    ok = false;
    try {
        for (const std::string& item : splitCommaText(EditPoint->text().toStdString()))
            point.push_back(textToExtended(item));
    } catch (const ConversionError&) {
        return {};
    }
    ok = point.size() == view_.point.size();
    return point;
}

void TResponse::setPoint(const std::vector<Extended>& point)
{
    // No range check here: clicks are clamped to the ranges, but typed values are taken as they
    // are.
    view_.point = point;
    redraw();
}

void TResponse::redraw()
{
    if (!networkReady() || view_.point.empty())
        return;
    const TEngine& e = handlers_.engine();
    const int inputs = e.NofIpNd - 1;
    // The choosers are 0-based and the engine's nodes 1-based, hence the + 1.
    const int output = ComboOutput->currentIndex() + 1;
    const int across = ComboAcross->currentIndex() + 1;
    int up = ComboUp->currentIndex() + 1;
    // The map needs two distinct inputs: across 1 with up 1 gives up 2, and across 3 with up 3
    // gives up 1.
    if (up == across)
        up = across == 1 ? 2 : 1;
    const ResponseModel model(e, handlers_.nodeFunction(), output);
    view_.outputName = ComboOutput->currentText().toStdString();
    view_.shown.clear();
    // The first inputs in order, at most ShownInputLimit of them, each get a profile plot;
    // shown[k] is the input drawn in plot k.
    for (int i = 1; i <= inputs && static_cast<int>(view_.shown.size()) < ShownInputLimit; ++i)
        view_.shown.push_back(i);
    view_.profiles = responseProfiles(model, view_.point, ProfileSteps, view_.shown);
    // With fewer than two inputs the map is empty, and so are its mask and the loop below.
    view_.map = inputs >= 2 ? responseMap(model, view_.point, across, up, MapSteps) : ResponseMap{};
    view_.training = training_;
    view_.heldOut = heldOut_;

    // A region that is not a number falls back to the default without a message.
    Extended region = MeasuredRegionDefault;
    try {
        region = textToExtended(EditRegion->text().toStdString());
    } catch (const ConversionError&) {
    }
    // The mask is row-major with one entry per map cell: with 31 columns, cell r = 2, c = 5 sits
    // at 2 * 31 + 5 = 67.
    view_.outside.assign(view_.map.values.size(), false);
    std::vector<Extended> at = view_.point;
    // Without training rows every cell stays inside the region.
    if (!training_.empty())
        for (std::size_t r = 0; r < view_.map.ys.size(); ++r)
            for (std::size_t c = 0; c < view_.map.xs.size(); ++c) {
                // Each cell moves only the two map inputs; the others stay at the current point.
                at[static_cast<std::size_t>(across - 1)] = view_.map.xs[c];
                at[static_cast<std::size_t>(up - 1)] = view_.map.ys[r];
                const auto nearest = nearestRow(training_, at, e.MaxX, e.MinX, inputs);
                view_.outside[r * view_.map.xs.size() + c] = nearest->distance > region;
            }

    // layout_ is kept because mousePressEvent maps clicks through the same plot and map
    // rectangles.
    layout_ = responseLayout(static_cast<int>(view_.shown.size()));
    picture_ = renderResponse(view_, layout_);
    PictureLabel->setPixmap(QPixmap::fromImage(picture_));
    PictureLabel->setFixedSize(picture_.size());

    // Rewrites the point field from the values in use, which also replaces typed text in its
    // normalised form.
    QStringList items;
    for (const Extended v : view_.point)
        items << QString::fromStdString(plainNumberText(v, 10, 6));
    EditPoint->setText(items.join(","));
    QString text = QString::fromStdString(view_.outputName) +
                   " estimate = " + QString::fromStdString(exactText(model.estimate(view_.point)));
    // nearestRow gives nothing when there are no training rows, and then the status holds only the
    // estimate.
    if (const auto nearest = nearestRow(training_, view_.point, e.MaxX, e.MinX, inputs)) {
        text += "; nearest training row " + QString::number(nearest->row + 1) + " at distance " +
                numberText(nearest->distance);
        if (nearest->distance > region)
            text += QString(" - ") + OutsideMeasuredRegion;
    }
    if (!bestText_.empty())
        text += "\n" + QString::fromStdString(bestText_);
    LabelEstimate->setText(text);
    // The layout is activated first so that sizeHint already counts the new picture size before
    // the window's size is fixed.
    QWidget::layout()->activate();
    setFixedSize(sizeHint());
}

QString TResponse::status() const
{
    return LabelEstimate->text();
}

// Exports the chosen output's problem, searches it for the best setting, reports that setting
// against the training rows and the region, and moves the point there. Any error becomes the Best
// text and is shown by a redraw, with the point unchanged.
void TResponse::BtBestClick()
{
    if (!networkReady())
        return;
    const int output = ComboOutput->currentIndex() + 1;
    const ExportedProblem problem = handlers_.problemFile({output, false});
    if (!problem.error.empty()) {
        bestText_ = "Best Setting: " + problem.error;
        redraw();
        return;
    }
    // The seed is the same on every click.
    const BestSetting best = searchBestSetting(problem.text, false, BestSettingSeed);
    if (!best.error.empty()) {
        bestText_ = best.error;
        redraw();
        return;
    }
    Extended region = MeasuredRegionDefault;
    try {
        region = textToExtended(EditRegion->text().toStdString());
    } catch (const ConversionError&) {
    }
    const ResponseModel model(handlers_.engine(), handlers_.nodeFunction(), output);
    const ResponseNames names{view_.inputNames, ComboOutput->currentText().toStdString()};
    std::vector<std::string> lines = bestSettingLines(model, best, names, training_, region);
    bestText_.clear();
    // The report lines become one status line, joined with "; ".
    for (const std::string& line : lines)
        bestText_ += (bestText_.empty() ? "" : "; ") + line;
    // The marker is set before setPoint so that its redraw draws it; any chooser change clears it
    // again.
    view_.best = best.point;
    setPoint(best.point);
}

void TResponse::BtSavePictureClick(const std::optional<QString>& fileName)
{
    // Nothing is saved when the dialog was cancelled or nothing has been drawn yet.
    if (fileName && !picture_.isNull())
        picture_.save(*fileName, "PNG");
}

void TResponse::mousePressEvent(QMouseEvent* event)
{
    if (picture_.isNull() || view_.point.empty())
        return;
    // Converts the click into the label's coordinates, where the picture is drawn from the
    // top-left corner, so they match layout_'s rectangles.
    const QPointF at = PictureLabel->mapFrom(this, event->position());
    // Maps a fraction of a plot, clamped to 0 to 1, onto an input's range: 0.25 over 0 to 8 gives
    // 2.
    const auto value = [](double f, Extended low, Extended high) {
        return low + (high - low) * static_cast<Extended>(std::clamp(f, 0.0, 1.0));
    };
    std::vector<Extended> point = view_.point;
    // Profile plots are tried first; a click in plot k sets only input shown[k], from the
    // horizontal position.
    for (std::size_t k = 0; k < layout_.plots.size(); ++k) {
        const QRect& area = layout_.plots[k];
        if (area.contains(at.toPoint())) {
            const auto i = static_cast<std::size_t>(view_.shown[k] - 1);
            point[i] = value((at.x() - area.left()) / area.width(), view_.lows[i], view_.highs[i]);
            setPoint(point);
            return;
        }
    }
    // In the map, x sets the across input and y the up input, measured from the bottom edge: with
    // top 100 and height 200, y = 150 gives (300 - 150) / 200 = 0.75.
    if (layout_.map.contains(at.toPoint())) {
        const auto a = static_cast<std::size_t>(view_.map.across - 1);
        const auto u = static_cast<std::size_t>(view_.map.up - 1);
        const QRect& m = layout_.map;
        point[a] = value((at.x() - m.left()) / m.width(), view_.lows[a], view_.highs[a]);
        point[u] =
            value((m.top() + m.height() - at.y()) / m.height(), view_.lows[u], view_.highs[u]);
        setPoint(point);
    }
}

}  // namespace trelo
