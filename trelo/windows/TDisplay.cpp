#include "trelo/windows/TDisplay.h"

#include <algorithm>
#include <filesystem>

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
#include <QStatusBar>

#include "platform/AsciiCase.h"
#include "platform/SystemFiles.h"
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
#include "trelo/engine/TEngine.h"
#include "trelo/handlers/DisplayHandlers.h"
#include "trelo/handlers/DisplayTable.h"
#include "trelo/windows/ExportProblemDialog.h"
#include "trelo/windows/ImportDialog.h"
#include "trelo/windows/TCurve.h"
#include "trelo/windows/TDraw.h"
#include "trelo/windows/TGraph.h"
#include "trelo/windows/THelp.h"
#include "trelo/windows/TResponse.h"

namespace trelo {

namespace {

const char* const Title = "Trelo";
const char* const ClearQuestion = "Clear all fields?";
const char* const TrainingKey = "Ctrl+T";  // Graph > Training, which opens during a run too
// Each dialog lists the files it opens or saves first, then all files.
const char* const AllFiles = "All files (*)";
const OpenTarget ConditionFileToOpen{"Open", "Condition file (*.txt);;All files (*)"};
const OpenTarget NetworkToOpen{"Open Network", "Network file (*.txt);;All files (*)"};
// The table reader takes any file; these are the names tables usually have.
const char* const TableFilter = "Tables (*.csv *.tsv *.txt *.data);;All files (*)";
const OpenTarget TableToImport{"Import Data", TableFilter};
const OpenTarget RowsToEstimate{"Rows to estimate", TableFilter};
const OpenTarget ValidationFile{"Validation Data", "Validation file (*.txt *.csv);;All files (*)"};
const SaveTarget ResultsToSave{"Save Results", "Results.txt", "txt",
                               "Text file (*.txt);;All files (*)"};
const SaveTarget ResultsToExport{"Export Results", "Results.csv", "csv",
                                 "CSV file (*.csv);;All files (*)"};
const SaveTarget ProblemToExport{"Export as Zolva Problem", "ZolvaProblem.txt", "txt",
                                 "Zolva problem (*.txt);;All files (*)"};
const SaveTarget NetworkToSave{"Save Network", "Network.txt", "txt",
                               "Network file (*.txt);;All files (*)"};
const SaveTarget ConditionsToSave{"Save Conditions", "Conditions.txt", "txt",
                                  "Condition file (*.txt);;All files (*)"};
constexpr int ClientWidth = 666;
constexpr int ClientHeight = 506;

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

// A condition field in its sunken row, its caption at the left, centred on it; a hidden field
// has neither.
TVyEdit* makeField(QWidget* parent, const ControlEntry& entry)
{
    auto* edit = new TVyEdit(parent);
    edit->setObjectName(entry.name);
    edit->setAlignment(TVyEdit::taRightJustify);
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->setGeometry(entry.left, entry.top, entry.width, entry.height);
    edit->setText(entry.initial);
    const bool hidden =
        entry.role == ControlRole::Hidden || entry.role == ControlRole::HiddenResult;
    edit->setEnabled(entry.role != ControlRole::Result && entry.role != ControlRole::HiddenResult);
    if (hidden) {
        edit->hide();
        return edit;
    }
    bevel(parent, 16, entry.top - 4, entry.rowWidth, entry.height + 8);
    QLabel* caption = label(parent, entry.caption, entry.labelLeft, 0);
    caption->move(entry.labelLeft, entry.top + (entry.height - caption->height()) / 2);
    if (entry.labelName)
        caption->setObjectName(entry.labelName);
    // A line edit keeps a wider inner margin at the right than these fields were designed for;
    // with three pixels of it given back, an 8-digit error norm such as 1.2345679E+00 fits the
    // wide result fields whole.
    if (entry.role == ControlRole::Result && entry.width > 49)
        edit->setTextMargins(0, 0, -3, 0);
    return edit;
}

// A check box, in a sunken row of its own where the table gives it one.
QCheckBox* makeCheckBox(QWidget* parent, const ControlEntry& entry)
{
    if (entry.rowWidth > 0)
        bevel(parent, 16, entry.top - 2, entry.rowWidth, 22);
    auto* box = new QCheckBox(entry.caption, parent);
    box->setObjectName(entry.name);
    box->setGeometry(entry.left, entry.top, entry.width, entry.height);
    return box;
}

QPlainTextEdit* makeMemo(QWidget* parent, const ControlEntry& entry)
{
    label(parent, entry.caption, entry.labelLeft, 8);
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(entry.name);
    memo->setGeometry(entry.left, entry.top, entry.width, entry.height);
    memo->setFont(labelFont());
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setAttribute(Qt::WA_InputMethodEnabled, false);
    memo->setTabChangesFocus(true);  // Tab moves along the tab order, as in the fields
    memo->setPlainText("\n");  // one empty line
    return memo;
}

QPushButton* makeButton(QWidget* parent, const ControlEntry& entry)
{
    auto* button = new QPushButton(entry.caption, parent);
    button->setObjectName(entry.name);
    button->setGeometry(entry.left, entry.top, entry.width, entry.height);
    return button;
}

// Creates each control of the table in the client area, in tab order, and hands each field, check
// box and memo to its adapter, with the caption that messages name it by.
struct MakeWidgets {
    QWidget* client;
    std::tuple<QLineEdit&, std::string> field(const ControlEntry& entry) const
    {
        return {*makeField(client, entry), entry.caption};
    }
    std::tuple<QCheckBox&> checkBox(const ControlEntry& entry) const
    {
        return {*makeCheckBox(client, entry)};
    }
    std::tuple<QPlainTextEdit&, std::string> memo(const ControlEntry& entry) const
    {
        return {*makeMemo(client, entry), entry.caption};
    }
};

}  // namespace

// The table's fields, check boxes and memos as the handler logic sees them.
struct TDisplay::Controls : ElementsByName<QtField, QtCheckBox, QtMemo> {
    using ElementsByName::ElementsByName;
};

TDisplay::TDisplay(Services services, QWidget* parent)
    : QMainWindow(parent), qtDialogs_(std::make_unique<QtDialogs>(*this, Title))
{
    setObjectName("Display");
    setWindowTitle(Title);
    setFont(windowFont(WindowFace::Arial, 9));

    dialogs_ = services.dialogs ? services.dialogs : qtDialogs_.get();
    exitQuestion_ = std::make_unique<ExitQuestion>(*dialogs_, "Exit Trelo?",
                                                   [this] { return handlers_->workWouldBeLost(); });
    if (!services.OpenDialog1)
        ownOpenDialog_ = std::make_unique<QtFileChooser>(*this, AllFiles);
    if (!services.SaveDialog1)
        ownSaveDialog_ = std::make_unique<QtFileChooser>(*this, AllFiles);
    openDialog_ = services.OpenDialog1 ? services.OpenDialog1 : ownOpenDialog_.get();
    saveDialog_ = services.SaveDialog1 ? services.SaveDialog1 : ownSaveDialog_.get();

    auto* client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    bevel(client, 8, 0, 649, ClientHeight - 1);
    label(client, "Condition", 80, 8);
    controls_ = std::make_unique<Controls>(MakeWidgets{client});
    buildControls(client);
    buildMenus();
    buildStatusLine();
    shortcuts_ = std::make_unique<MenuShortcuts>(*this, findChildren<QAction*>());

    gaugeAdapter_ = std::make_unique<QtGauge>(*Gauge1);
    fittingAdapter_ = std::make_unique<QtMenuItem>(*Fitting1);
    elements_ = std::make_unique<DisplayElements>(
        bindDisplay(*controls_, *gaugeAdapter_, *fittingAdapter_, *dialogs_, curve_));
    engine_ = std::make_unique<TEngine>(random_);
    handlers_ = std::make_unique<DisplayHandlers>(*elements_, *engine_, typedWork(*controls_));

    // The layout is fixed: the window keeps the size of its controls, the menu and status bars.
    statusMargin_ = statusBar()->sizeHint().height() - StatusLine->height();
    fixWindowSize(*this, QSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height() +
                                                statusBar()->sizeHint().height()));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(120, 111);
}

TDisplay::~TDisplay() = default;

// The buttons and the gauge; the tab order of the table.
void TDisplay::buildControls(QWidget* client)
{
    for (const ControlEntry& entry : displayControls()) {
        if (entry.kind != ControlKind::Button)
            continue;
        QPushButton* button = makeButton(client, entry);
        connect(button, &QPushButton::clicked, this,
                button->objectName() == "BtDatTrai" ? &TDisplay::BtDatTraiClick
                                                    : &TDisplay::BtRslEstmClick);
    }
    client->findChild<QPushButton*>("BtRslEstm")->setFont(QFont("Arial Narrow", 8));
    // The long caption fits the frame's width only in the narrow face.
    client->findChild<QCheckBox*>("CBPerPass")->setFont(QFont("Arial Narrow", 8));
    Gauge1 = new QProgressBar(client);
    Gauge1->setObjectName("Gauge1");
    Gauge1->setGeometry(352, 432, 281, 17);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setAlignment(Qt::AlignCenter);
    Gauge1->setTextVisible(true);

    connect(client->findChild<QCheckBox*>("CheckBox1"), &QCheckBox::toggled, this,
            [this] { fixHiddenNode(); });

    QWidget* previous = nullptr;
    for (const ControlEntry& entry : displayControls()) {
        auto* next = client->findChild<QWidget*>(entry.name);
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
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
    item(file, "&Import Data...", &TDisplay::ImportDataClick)->setObjectName("ImportData1");
    file->addSeparator();
    item(file, "&Save Results", &TDisplay::SaveFlClick);
    item(file, "&Export Results...", &TDisplay::ExportClick)->setObjectName("ExportResults1");
    // Always enabled: where there is no network to export, the click says why.
    item(file, "Export as Zolva &Problem...", &TDisplay::ExportProblemClick)
        ->setObjectName("ExportProblem1");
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
    training->setShortcut(QKeySequence(TrainingKey));
    QAction* response = item(graph, "&Response", &TDisplay::ResponseClick);
    response->setObjectName("Response1");
    response->setShortcut(QKeySequence("Ctrl+R"));

    QAction* help = bar->addAction("&Help");
    help->setObjectName("Help1");
    help->setShortcut(QKeySequence("Ctrl+H"));
    connect(help, &QAction::triggered, this, &TDisplay::Help1Click);
}

// How the last Train ended and what Estimate found out about the held-out rows; empty otherwise.
void TDisplay::buildStatusLine()
{
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(false);
    StatusLine = new QLabel(bar);
    StatusLine->setObjectName("StatusLine");
    StatusLine->setFont(labelFont());
    StatusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    StatusLine->setWordWrap(true);
    StatusLine->setFixedWidth(ClientWidth - 16);
    StatusLine->setFixedHeight(QFontMetrics(StatusLine->font()).height() + 4);
    bar->addWidget(StatusLine, 1);
}

void TDisplay::showSummary()
{
    // The text wraps at the window's edge, and the window grows or shrinks to show all of it.
    const QString text = QString::fromStdString(handlers_->summaryText());
    StatusLine->setText(text);
    const QFontMetrics metrics(StatusLine->font());
    const int oneLine = metrics.height() + 4;
    const int height = std::max(
        oneLine,
        metrics.boundingRect(QRect(0, 0, StatusLine->width(), 0), Qt::TextWordWrap, text).height() +
            4);
    StatusLine->setFixedHeight(height);
    statusBar()->setFixedHeight(statusMargin_ + height);
    setFixedSize(ClientWidth,
                 ClientHeight + menuBar()->sizeHint().height() + statusMargin_ + height);
}

void TDisplay::attachWindows(TDraw& draw, TGraph& graph, THelp& help, TCurve& curve,
                             TResponse& response)
{
    Response = &response;
    Draw = &draw;
    Graph = &graph;
    Help = &help;
    Curve = &curve;
}

const Memo& TDisplay::results() const
{
    return elements_->MemoResults;
}

std::vector<std::string> TDisplay::knownLines() const
{
    return handlers_->knownLines();
}

std::vector<std::string> TDisplay::columnNames() const
{
    return handlers_->columnNames();
}

void TDisplay::OpenFlClick()
{
    handlers_->OpenFlClick(windowFile(openDialog_->chooseOpenFileOf(ConditionFileToOpen)));
    followData();
}

void TDisplay::BtDatLoadClick()
{
    handlers_->BtDatLoadClick();
    followData();
}

void TDisplay::SaveFlClick()
{
    handlers_->SaveFlClick(saveDialog_->chooseSaveFile(ResultsToSave));
}

void TDisplay::BtCndRsetClick()
{
    if (!dialogs_->askDestructive(ClearQuestion))
        return;
    handlers_->BtCndRsetClick();
    followData();
}

void TDisplay::Terminate()
{
    if (exitQuestion_->confirmExit())
        close();
}

void TDisplay::closeEvent(QCloseEvent* event)
{
    if (!exitQuestion_->mayClose()) {
        event->ignore();
        return;
    }
    for (QWidget* window :
         {static_cast<QWidget*>(Draw), static_cast<QWidget*>(Graph), static_cast<QWidget*>(Help),
          static_cast<QWidget*>(Curve), static_cast<QWidget*>(Response)})
        if (window)
            window->close();
    event->accept();
    QCoreApplication::quit();
}

void TDisplay::BtCnnctDrawClick()
{
    openBeside(*Draw, *this, [this] { runHandler(*dialogs_, [this] { Draw->CnnctDrawing(); }); });
    // Where it was placed: no lower than the screen's bottom. The window manager gives it a
    // frame like this window's.
    Draw->fitToScreen(frameMargins(*this));
}

void TDisplay::BtGraphClick()
{
    openBeside(*Graph, *this, [this] { Graph->DrawRsGraph(handlers_->BtGraphClick()); });
}

// The open graph windows show the network and the results as they are now.
void TDisplay::followData()
{
    showSummary();
    if (Draw)
        Draw->FollowData();
    if (Graph)
        Graph->FollowData();
    if (Response)
        Response->FollowData();
}

void TDisplay::ResponseClick()
{
    openBeside(*Response, *this, [this] { Response->ShowResponse(); });
}

std::optional<std::string> TDisplay::windowFile(const std::optional<std::string>& file)
{
    if (!file)
        return std::nullopt;
    if (const auto problem = windowFileProblem(*file)) {
        dialogs_->showMessage("Cannot open \"" + *file + "\": " + *problem);
        return std::nullopt;
    }
    return file;
}

std::optional<std::string> TDisplay::chooseValidationFile(QWidget& window)
{
    if (ownOpenDialog_)
        return windowFile(ownOpenDialog_->chooseOpenFileOver(window, ValidationFile));
    return windowFile(openDialog_->chooseOpenFileOf(ValidationFile));
}

void TDisplay::BtCurveClick()
{
    openBeside(*Curve, *this, [this] { Curve->ShowCurve(); });
}

// The dialog checks the choice on the whole file and refuses inside itself; OK imports the file
// through the handlers.
void TDisplay::ImportDataClick()
{
    if (const std::optional<std::string> file =
            windowFile(openDialog_->chooseOpenFileOf(TableToImport)))
        importFile(*file);
}

void TDisplay::openFile(const std::string& file)
{
    if (!windowFile(file))
        return;
    const std::string extension = std::filesystem::path(file).extension().string();
    if (lowerAscii(extension) == ".csv" || lowerAscii(extension) == ".tsv") {
        importFile(file);
        return;
    }
    handlers_->OpenFlClick(file);
    followData();
}

void TDisplay::importFile(const std::string& file)
{
    ImportDialog dialog(
        file, [this] { return openDialog_->chooseOpenFileOf(RowsToEstimate); }, this);
    if (!dialog.fileError().empty()) {
        dialogs_->showMessage(dialog.fileError());  // a file that cannot be read
        return;
    }
    // The dialog checks the rows the import will draw: the seed the next reseed would take.
    Random next = random_;
    next.reseed();
    dialog.drawWith(next.lastReseed());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const ImportDialog::Choice chosen = dialog.choice();
    if (!mayReplaceWork(*dialogs_, handlers_->workWouldBeLost(),
                        "Replace the samples, results and network with the imported data?"))
        return;
    if (drawsRows(chosen.choice))
        random_.fixNextReseed(dialog.seed());
    handlers_->ImportClick(file, dialog.table(), chosen.choice, dialog.estimateTable());
    followData();
}

void TDisplay::ExportClick()
{
    handlers_->ExportClick(saveDialog_->chooseSaveFile(ResultsToExport));
}

void TDisplay::ExportProblemClick()
{
    if (!handlers_->problemExportable()) {
        dialogs_->showMessage(handlers_->problemFile({}).error);
        return;
    }
    ExportProblemDialog dialog(handlers_->outputNames(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    handlers_->ExportProblemClick(saveDialog_->chooseSaveFile(ProblemToExport), dialog.choice());
}

void TDisplay::OpenNetClick()
{
    handlers_->OpenNetClick(windowFile(openDialog_->chooseOpenFileOf(NetworkToOpen)));
    followData();
}

void TDisplay::SaveNetClick()
{
    handlers_->SaveNetClick(saveDialog_->chooseSaveFile(NetworkToSave));
}

void TDisplay::SaveCndClick()
{
    handlers_->SaveCndClick(saveDialog_->chooseSaveFile(ConditionsToSave));
}

void TDisplay::Help1Click()
{
    openBeside(*Help, *this, [this] { Help->Help1Click(); });
}

// Training runs inside this handler: the LongRun keeps the window painting and lets only Escape
// through until the run returns; a click that comes in during a run starts nothing.
void TDisplay::BtDatTraiClick()
{
    const LongRun run(*qtDialogs_, Gauge1, {QKeySequence(TrainingKey)});
    if (!run)
        return;
    handlers_->BtDatTraiClick();
    followData();
}

void TDisplay::BtRslEstmClick()
{
    handlers_->BtRslEstmClick();
    showSummary();
}

void TDisplay::fixHiddenNode()
{
    handlers_->fixHiddenNode();
}

}  // namespace trelo
