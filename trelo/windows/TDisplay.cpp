#include "trelo/windows/TDisplay.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "shared/Logic/ExitQuestion.h"
#include "shared/QtElements/LongRun.h"
#include "shared/QtElements/MenuShortcuts.h"
#include "shared/QtElements/QtCheckBox.h"
#include "shared/QtElements/QtDialogs.h"
#include "shared/QtElements/QtField.h"
#include "shared/QtElements/QtFileChooser.h"
#include "shared/QtElements/QtGauge.h"
#include "shared/QtElements/QtMemo.h"
#include "shared/QtElements/QtMenuItem.h"
#include "shared/QtElements/WindowFont.h"
#include "shared/QtElements/WindowPlacement.h"
#include "shared/VyEdit/TVyEdit.h"
#include "trelo/engine/FieldCaptions.h"
#include "trelo/engine/TEngine.h"
#include "trelo/windows/DisplayHandlers.h"
#include "trelo/windows/LearningRates.h"
#include "trelo/windows/TCurve.h"
#include "trelo/windows/TDraw.h"
#include "trelo/windows/TGraph.h"
#include "trelo/windows/THelp.h"

namespace trelo {

namespace {

const char* const Title = "Trelo";
const char* const FileFilter = "Text file (*.txt);;All files (*)";
constexpr int ClientWidth = 666;
// Two condition rows more than the first design (learning rate and momentum) push the rows below
// them, the memos' bottoms and the controls under the memos down by this much.
constexpr int Grown = 64;
constexpr int ClientHeight = 394 + Grown;
constexpr int FieldHeight = 21;

QFont labelFont()
{
    return windowFont(WindowFace::Arial, 8);
}

// A label at (left, top); "\r" in the text breaks the line.
QLabel* label(QWidget* parent, const char* text, int left, int top)
{
    auto* label = new QLabel(QString(text).replace('\r', '\n'), parent);
    label->setFont(labelFont());
    label->move(left, top);
    label->adjustSize();
    return label;
}

QFrame* bevel(QWidget* parent, int left, int top, int width, int height)
{
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setGeometry(left, top, width, height);
    frame->lower();
    return frame;
}

QPlainTextEdit* memo(QWidget* parent, const char* name, int left)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setGeometry(left, 24, 209, 313 + Grown);
    memo->setFont(labelFont());
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setAttribute(Qt::WA_InputMethodEnabled, false);
    memo->setTabChangesFocus(true);  // Tab moves along the tab order, as in the fields
    memo->setPlainText("\n");  // one empty line
    return memo;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, int left, int top)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(left, top, 41, 17);
    return button;
}

}  // namespace

// The widgets as the handler logic sees them.
struct TDisplay::Elements {
    QtField EditNofIpNd, EditNofHdNd, EditNofOpNd, EditThrshld, EditTolranc, EditMaxIter,
        EditNofData, EditNofEstm, EditErrorNorm, EditLbIter, EditCoefSgm, EditRlxParm, EditAccParm,
        EditIterInc;
    QtCheckBox CheckBox1, CheckBox2, CBPerPass;
    QtMemo MemoLoadData, MemoResults;
    QtGauge Gauge1;
    QtMenuItem Fitting1;
};

TDisplay::TDisplay(Services services, QWidget* parent)
    : QMainWindow(parent), qtDialogs_(std::make_unique<QtDialogs>(*this, Title))
{
    setObjectName("Display");
    setWindowTitle(Title);
    setFont(windowFont(WindowFace::Arial, 9));

    dialogs_ = services.dialogs ? services.dialogs : qtDialogs_.get();
    exitQuestion_ = std::make_unique<ExitQuestion>(*dialogs_, "Exit Trelo?",
                                                   [this] { return workWouldBeLost(); });
    if (!services.OpenDialog1)
        ownOpenDialog_ = std::make_unique<QtFileChooser>(*this, FileFilter);
    if (!services.SaveDialog1)
        ownSaveDialog_ = std::make_unique<QtFileChooser>(*this, FileFilter);
    openDialog_ = services.OpenDialog1 ? services.OpenDialog1 : ownOpenDialog_.get();
    saveDialog_ = services.SaveDialog1 ? services.SaveDialog1 : ownSaveDialog_.get();

    auto* client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    buildControls(client);
    buildMenus();
    shortcuts_ = std::make_unique<MenuShortcuts>(*this, findChildren<QAction*>());

    adapters_.reset(
        new Elements{QtField(*EditNofIpNd),  QtField(*EditNofHdNd),  QtField(*EditNofOpNd),
                     QtField(*EditThrshld),  QtField(*EditTolranc),  QtField(*EditMaxIter),
                     QtField(*EditNofData),  QtField(*EditNofEstm),  QtField(*EditErrorNorm),
                     QtField(*EditLbIter),   QtField(*EditCoefSgm),  QtField(*EditRlxParm),
                     QtField(*EditAccParm),  QtField(*EditIterInc),  QtCheckBox(*CheckBox1),
                     QtCheckBox(*CheckBox2), QtCheckBox(*CBPerPass), QtMemo(*MemoLoadData),
                     QtMemo(*MemoResults),   QtGauge(*Gauge1),       QtMenuItem(*Fitting1)});
    Elements& a = *adapters_;
    elements_.reset(new DisplayElements{
        a.EditNofIpNd, a.EditNofHdNd, a.EditNofOpNd,   a.EditThrshld, a.EditTolranc, a.EditMaxIter,
        a.EditNofData, a.EditNofEstm, a.EditErrorNorm, a.EditLbIter,  a.EditCoefSgm, a.EditRlxParm,
        a.EditAccParm, a.EditIterInc, a.CheckBox1,     a.CheckBox2,   a.CBPerPass,   a.MemoLoadData,
        a.MemoResults, a.Gauge1,      a.Fitting1,      *dialogs_,     curve_});
    engine_ = std::make_unique<TEngine>(elements_->engine(), random_);
    handlers_ = std::make_unique<DisplayHandlers>(*elements_, *engine_);
    baseline_ = std::make_unique<WorkBaseline>(
        WorkBaseline::Inputs{{&a.EditNofIpNd, &a.EditNofHdNd, &a.EditNofOpNd, &a.EditThrshld,
                              &a.EditTolranc, &a.EditMaxIter, &a.EditRlxParm, &a.EditAccParm},
                             {&a.CheckBox1, &a.CheckBox2, &a.CBPerPass},
                             {},
                             {&a.MemoLoadData, &a.MemoResults}});

    // The layout is fixed: the window keeps the size of its controls and the menu bar.
    fixWindowSize(*this, QSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height()));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(120, 111);
}

TDisplay::~TDisplay() = default;

TVyEdit* TDisplay::conditionField(QWidget* client, const char* name, int left, int top, int width)
{
    auto* edit = new TVyEdit(client);
    edit->setObjectName(name);
    edit->setAlignment(TVyEdit::taRightJustify);
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->setGeometry(left, top, width, FieldHeight);
    edit->setText("0");
    return edit;
}

void TDisplay::buildControls(QWidget* client)
{
    bevel(client, 8, 0, 649, 393 + Grown);
    label(client, "Condition", 80, 8);
    label(client, caption::MemoLoadData, 256, 8);
    label(client, caption::MemoResults, 504, 8);

    struct Row {
        TVyEdit*& field;
        const char* name;
        int left, top, width;
        const char* caption;
        int labelLeft;
    };
    const Row rows[] = {
        {EditNofIpNd, "EditNofIpNd", 144, 32, 49, caption::EditNofIpNd, 32},
        {EditNofHdNd, "EditNofHdNd", 144, 64, 49, caption::EditNofHdNd, 32},
        {EditNofOpNd, "EditNofOpNd", 144, 96, 49, caption::EditNofOpNd, 32},
        {EditThrshld, "EditThrshld", 144, 136, 49, caption::EditThrshld, 32},
        {EditTolranc, "EditTolranc", 104, 187, 89, caption::EditTolranc, 32},
        {EditMaxIter, "EditMaxIter", 104, 219, 89, caption::EditMaxIter, 32},
        {EditRlxParm, "EditRlxParm", 144, 251, 49, caption::EditRlxParm, 32},
        {EditAccParm, "EditAccParm", 144, 283, 49, caption::EditAccParm, 32},
        {EditNofData, "EditNofData", 144, 256 + Grown, 49, caption::EditNofData, 24},
        {EditNofEstm, "EditNofEstm", 144, 288 + Grown, 49, caption::EditNofEstm, 32},
        {EditErrorNorm, "EditErrorNorm", 104, 320 + Grown, 89, caption::EditErrorNorm, 32},
        {EditLbIter, "EditLbIter", 104, 352 + Grown, 89, caption::EditLbIter, 32},
    };
    for (const Row& row : rows) {
        bevel(client, 16, row.top - 4, 185, FieldHeight + 8);
        row.field = conditionField(client, row.name, row.left, row.top, row.width);
        QLabel* caption = label(client, row.caption, row.labelLeft, 0);
        caption->move(row.labelLeft, row.top + (FieldHeight - caption->height()) / 2);
        if (row.field == EditErrorNorm)
            caption->setObjectName("LbErrNorm");
    }
    for (TVyEdit* shown : {EditNofData, EditNofEstm, EditErrorNorm, EditLbIter})
        shown->setEnabled(false);
    // A line edit keeps a wider inner margin at the right than these fields were designed for;
    // with three pixels of it given back, an 8-digit error norm such as 1.2345679E+00 fits the
    // 89-pixel field whole.
    for (TVyEdit* shown : {EditErrorNorm, EditLbIter})
        shown->setTextMargins(0, 0, -3, 0);

    bevel(client, 16, 161, 185, 22);
    CheckBox2 = new QCheckBox(caption::CheckBox2, client);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox2->setGeometry(40, 163, 129, 17);

    EditRlxParm->setText(DefaultLearningRate);
    EditAccParm->setText(DefaultMomentum);

    EditCoefSgm = conditionField(client, "EditCoefSgm", 0, 0, 49);
    EditIterInc = conditionField(client, "EditIterInc", 0, 0, 49);
    EditIterInc->setEnabled(false);
    for (TVyEdit* hidden : {EditCoefSgm, EditIterInc})
        hidden->hide();

    MemoLoadData = memo(client, "MemoLoadData", 208);
    MemoResults = memo(client, "MemoResults", 424);

    // Opt-in: the error norm measured in full once per pass through the samples.
    CBPerPass = new QCheckBox("Check the tolerance once per pass", client);
    CBPerPass->setObjectName("CBPerPass");
    CBPerPass->setFont(QFont("Arial", 8));
    CBPerPass->setGeometry(20, 378 + Grown, 181, 15);

    BtDatTrai = button(client, "BtDatTrai", "Train", 296, 344 + Grown);
    CheckBox1 = new QCheckBox("Continue training", client);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(232, 368 + Grown, 113, 17);
    Gauge1 = new QProgressBar(client);
    Gauge1->setObjectName("Gauge1");
    Gauge1->setGeometry(352, 368 + Grown, 281, 17);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setAlignment(Qt::AlignCenter);
    Gauge1->setTextVisible(true);
    BtRslEstm = button(client, "BtRslEstm", "Estimate", 512, 344 + Grown);
    BtRslEstm->setFont(QFont("Arial Narrow", 8));

    connect(BtDatTrai, &QPushButton::clicked, this, [this] { BtDatTraiClick(); });
    connect(BtRslEstm, &QPushButton::clicked, this, [this] { BtRslEstmClick(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { fixHiddenNode(); });

    QWidget* const order[] = {EditNofIpNd, EditNofHdNd,   EditNofOpNd, EditThrshld, CheckBox2,
                              EditTolranc, EditMaxIter,   EditRlxParm, EditAccParm, EditNofData,
                              EditNofEstm, EditErrorNorm, EditLbIter,  CBPerPass,   MemoLoadData,
                              CheckBox1,   BtDatTrai,     MemoResults, BtRslEstm,   EditCoefSgm,
                              EditIterInc};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TDisplay::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    auto item = [this](QMenu* menu, const char* caption, void (TDisplay::*handler)()) {
        QAction* action = menu->addAction(caption);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu* file = bar->addMenu("&File");
    item(file, "&Open file", &TDisplay::OpenFlClick);
    item(file, "&Load samples", &TDisplay::BtDatLoadClick);
    item(file, "Open &Network...", &TDisplay::OpenNetClick)->setObjectName("OpenNetwork1");
    file->addSeparator();
    item(file, "&Save Results", &TDisplay::SaveFlClick);
    item(file, "Save &Conditions...", &TDisplay::SaveCndClick)->setObjectName("SaveConditions1");
    item(file, "Save Net&work...", &TDisplay::SaveNetClick)->setObjectName("SaveNetwork1");
    file->addSeparator();
    item(file, "&All Clear", &TDisplay::BtCndRsetClick);
    file->addSeparator();
    QAction* exit = item(file, "E&xit", &TDisplay::Terminate);
    exit->setObjectName("Exit1");
    exit->setShortcut(QKeySequence("Ctrl+X"));

    QMenu* graph = bar->addMenu("&Graph");
    item(graph, "&Connection", &TDisplay::BtCnnctDrawClick)->setObjectName("Connection1");
    Fitting1 = item(graph, "&Fitting", &TDisplay::BtGraphClick);
    Fitting1->setObjectName("Fitting1");
    Fitting1->setEnabled(false);
    QAction* training = item(graph, "&Training", &TDisplay::BtCurveClick);
    training->setObjectName("Training1");
    training->setShortcut(QKeySequence("Ctrl+T"));

    QAction* help = bar->addAction("&Help");
    help->setObjectName("Help1");
    help->setShortcut(QKeySequence("Ctrl+H"));
    connect(help, &QAction::triggered, this, &TDisplay::Help1Click);
}

void TDisplay::attachWindows(TDraw& draw, TGraph& graph, THelp& help, TCurve& curve)
{
    Draw = &draw;
    Graph = &graph;
    Help = &help;
    Curve = &curve;
}

const Memo& TDisplay::results() const
{
    return adapters_->MemoResults;
}

// A load that changed the window is the new baseline of typed work; one that changed nothing
// (cancelled, failed) leaves the baseline as it was.
template <typename Load>
void TDisplay::loadInto(Load&& load)
{
    const std::vector<std::string> before = baseline_->state();
    load();
    if (baseline_->state() != before)
        baseline_->capture();
}

void TDisplay::OpenFlClick()
{
    loadInto([this] { handlers_->OpenFlClick(openDialog_->chooseOpenFile("Open")); });
}

void TDisplay::BtDatLoadClick()
{
    loadInto([this] { handlers_->BtDatLoadClick(); });
}

void TDisplay::SaveFlClick()
{
    handlers_->SaveFlClick(saveDialog_->chooseSaveFile("Save Results"));
}

void TDisplay::BtCndRsetClick()
{
    handlers_->BtCndRsetClick();
    baseline_->capture();
}

void TDisplay::Terminate()
{
    if (exitQuestion_->confirmExit())
        close();
}

// Typed conditions or samples differ from the last load (or start, or All Clear), or a training
// has run: its iteration count shows.
bool TDisplay::workWouldBeLost() const
{
    return baseline_->changed() || adapters_->EditLbIter.text() != "0";
}

void TDisplay::closeEvent(QCloseEvent* event)
{
    if (!exitQuestion_->mayClose()) {
        event->ignore();
        return;
    }
    for (QWidget* window : {static_cast<QWidget*>(Draw), static_cast<QWidget*>(Graph),
                            static_cast<QWidget*>(Help), static_cast<QWidget*>(Curve)})
        if (window)
            window->close();
    event->accept();
    QCoreApplication::quit();
}

void TDisplay::BtCnnctDrawClick()
{
    openBeside(*Draw, *this, [this] { runHandler(*dialogs_, [this] { Draw->CnnctDrawing(); }); });
}

void TDisplay::BtGraphClick()
{
    openBeside(*Graph, *this, [this] { Graph->DrawRsGraph(handlers_->BtGraphClick()); });
}

std::optional<std::string> TDisplay::chooseOpenFileOver(QWidget& window, const std::string& caption)
{
    if (ownOpenDialog_)
        return ownOpenDialog_->chooseOpenFileOver(window, caption);
    return openDialog_->chooseOpenFile(caption);
}

void TDisplay::BtCurveClick()
{
    openBeside(*Curve, *this, [this] { Curve->ShowCurve(); });
}

void TDisplay::OpenNetClick()
{
    handlers_->OpenNetClick(openDialog_->chooseOpenFile("Open Network"));
}

void TDisplay::SaveNetClick()
{
    handlers_->SaveNetClick(saveDialog_->chooseSaveFile("Save Network"));
}

void TDisplay::SaveCndClick()
{
    handlers_->SaveCndClick(saveDialog_->chooseSaveFile("Save Conditions"));
}

void TDisplay::Help1Click()
{
    openBeside(*Help, *this, [this] { Help->Help1Click(); });
}

// Training runs inside this handler: the LongRun keeps the window painting and lets only Escape
// through until the run returns; a click that comes in during a run starts nothing.
void TDisplay::BtDatTraiClick()
{
    const LongRun run(*qtDialogs_, Gauge1);
    if (!run)
        return;
    handlers_->BtDatTraiClick();
}

void TDisplay::BtRslEstmClick()
{
    handlers_->BtRslEstmClick();
}

void TDisplay::fixHiddenNode()
{
    handlers_->fixHiddenNode();
}

}  // namespace trelo
