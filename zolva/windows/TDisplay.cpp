/*
 * The main window. It builds the menu, the controls, the secondary windows and the DisplayHandlers
 * that hold the logic, and it forwards each menu item and button to a handler. Dialogs and file
 * choosers can be supplied from outside; otherwise message boxes and a text-file dialog owned by
 * the window serve. After each change of result, followResult updates the tool tips, the progress
 * chart and the landscape.
 */
#include "zolva/windows/TDisplay.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "platform/SystemFiles.h"
#include "shared/QtElements/LongRun.h"
#include "shared/QtElements/MenuShortcuts.h"
#include "shared/QtElements/QtText.h"
#include "shared/QtElements/WindowFont.h"
#include "shared/QtElements/WindowPlacement.h"
#include "shared/VyEdit/TVyEdit.h"
#include "zolva/handlers/DisplayHandlers.h"
#include "zolva/handlers/ProblemWarnings.h"
#include "zolva/windows/EquationWindow.h"
#include "zolva/windows/HelpWindow.h"
#include "zolva/windows/HistoryWindow.h"
#include "zolva/windows/LandscapeWindow.h"
#include "zolva/windows/Placement.h"
#include "zolva/windows/ProgressWindow.h"
#include "zolva/windows/QtDisplayElements.h"
#include "zolva/windows/ResultCopy.h"
#include "zolva/windows/WarningLine.h"

namespace zolva {

namespace {
// "Show Progress", which opens during a run too: watching the run is what it is for.
constexpr QKeyCombination ProgressKey = Qt::CTRL | Qt::Key_P;

QAction* addItem(QMenu& menu, const char* name, const char* caption, const QKeySequence& key)
{
    QAction* item = menu.addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromUtf8(name));
    item->setShortcut(key);
    return item;
}

}  // namespace

// The exit question asks only when the handlers report that work would be lost. Its lambda reads
// handlers_ only when the question is asked, after this constructor has set it.
TDisplay::TDisplay(Random& random, UserDialogs* dialogs, FileChooser* files)
    : messageBoxes_(*this, QStringLiteral("Zolva")),
      OpenTextFileDialog1_(*this, QStringLiteral("*.txt;;*.*")),
      dialogs_(dialogs ? *dialogs : messageBoxes_), files_(files ? *files : OpenTextFileDialog1_),
      exitQuestion_(dialogs_, "Exit Zolva?", [this] { return handlers_->workWouldBeLost(); })
{
    setObjectName(QStringLiteral("Display"));
    setWindowTitle(QStringLiteral("Zolva"));
    setFont(windowFont(WindowFace::Tahoma, 8));
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client);
    controls_ = std::make_unique<DisplayControls>(*client);
    // createMenu creates shortcuts_, which the result fields' wiring below uses.
    createMenu();
    // The outer height adds the warning line and the note line to the designed 431 pixels.
    placeWindow(*this, QSize(569, 431 + WarningLineHeight + NoteLineHeight));

    equation_ = new TEquation(this);
    help_ = new HelpWindow(this);
    progressWindow_ = new ProgressWindow(progress_, this);
    historyWindow_ = new HistoryWindow(history_, this, dialogs, files);
    // elements_ needs the controls and the formula window, handlers_ needs elements_, and the
    // landscape window needs handlers_, so this order must stay.
    elements_ = std::make_unique<QtDisplayElements>(*controls_, *equation_, dialogs_);
    handlers_ =
        std::make_unique<DisplayHandlers>(elements_->elements(), random, elements_->typedWork());
    landscapeWindow_ = new LandscapeWindow(*handlers_, dialogs_, files_, this);
    // The handlers record progress and history into the window's own logs, which the progress and
    // history windows read.
    handlers_->recordProgress(&progress_);
    handlers_->recordHistory(&history_);
    // Loading a row updates the results and brings the main window to the front, since the click
    // came from the history window.
    historyWindow_->setLoader([this](const HistoryRow& row) {
        handlers_->LoadHstClick(row);
        followResult();
        raise();
        activateWindow();
    });

    connect(&controls_->button("BtSolGuess"), &QPushButton::clicked, this, &TDisplay::BtSolvClick);
    connect(&controls_->field("EditSeed"), &QLineEdit::textEdited, this,
            [this] { handlers_->SeedTyped(); });
    connectWarnings();
    // In each result field, ResultCopy takes the Copy key for itself. Ctrl+C there therefore
    // copies the full result instead of triggering All Clear, which has the same key.
    for (QLineEdit* field : resultFields()) {
        new ResultCopy(*field, [this] { return qtText(handlers_->shownResultText()); });
        shortcuts_->leaveKeyTo(*field, QKeySequence(QKeySequence::Copy));
    }
}

TDisplay::~TDisplay() = default;

void TDisplay::createMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File"));
    QAction* open = addItem(*file, "OpenFl", "&Open file", QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* load = addItem(*file, "LoadFl", "&Load Sample", QKeySequence(Qt::CTRL | Qt::Key_L));
    QAction* save =
        addItem(*file, "SavePrb", "&Save Problem...", QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    // All Clear shares Ctrl+C with Copy; AClearClick asks before it clears anything.
    QAction* clear = addItem(*file, "AClear", "&All Clear", QKeySequence(Qt::CTRL | Qt::Key_C));
    file->addSeparator();
    ShwRPN_ = addItem(*file, "ShwRPN", "Show &RPN", QKeySequence(Qt::CTRL | Qt::Key_R));
    // ProgressKey is also handed to LongRun in BtSolvClick.
    QAction* progress = addItem(*file, "ShwPrg", "Show &Progress", QKeySequence(ProgressKey));
    QAction* history =
        addItem(*file, "ShwHst", "Show &History", QKeySequence(Qt::CTRL | Qt::Key_Y));
    file->addSeparator();
    QAction* exit = addItem(*file, "Exit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_X));
    QMenu* graph = bar->addMenu(QStringLiteral("&Graph"));
    graph->setObjectName(QStringLiteral("Graph"));
    QAction* landscape =
        addItem(*graph, "ShwLnd", "&Landscape", QKeySequence(Qt::CTRL | Qt::Key_G));
    // Help is an action on the bar itself rather than a menu, so it fires straight from the bar.
    QAction* help = bar->addAction(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpFl"));
    help->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));

    connect(open, &QAction::triggered, this, &TDisplay::OpenFlClick);
    connect(load, &QAction::triggered, this, &TDisplay::LoadFlClick);
    connect(save, &QAction::triggered, this, &TDisplay::SavePrbClick);
    connect(clear, &QAction::triggered, this, &TDisplay::AClearClick);
    connect(ShwRPN_, &QAction::triggered, this, &TDisplay::ShwRPNClick);
    connect(progress, &QAction::triggered, this, &TDisplay::ShwPrgClick);
    connect(history, &QAction::triggered, this, &TDisplay::ShwHstClick);
    connect(exit, &QAction::triggered, this, &TDisplay::ApTerminate);
    connect(landscape, &QAction::triggered, this, &TDisplay::ShwLndClick);
    connect(help, &QAction::triggered, this, &TDisplay::HelpFlClick);
    // The menu's keys belong to this window, where they win over the fields' own keys; in the
    // formula and help windows Ctrl+C and Ctrl+X copy and cut.
    shortcuts_ = std::make_unique<MenuShortcuts>(*this, QList<QAction*>{open, load, save, clear,
                                                                        ShwRPN_, progress, history,
                                                                        exit, landscape, help});
}

// The warning lines follow every change of a formula or of the constraints in use.
void TDisplay::connectWarnings()
{
    // The watched fields are the three formulas in both windows and each unknown's bounds, rows 1
    // to 5.
    const DisplayControls& c = *controls_;
    QList<QLineEdit*> formulas{&c.field("EditFunctEqn"), &c.field("EditCnst1Eqn"),
                               &c.field("EditCnst2Eqn"), equation_->EditFunctEqn,
                               equation_->EditCnst1Eqn,  equation_->EditCnst2Eqn};
    // Row 3, for example, adds EditMaxVal3 and EditMinVal3.
    for (int row = 1; row <= 5; ++row)
        formulas << &c.field("EditMaxVal" + std::to_string(row))
                 << &c.field("EditMinVal" + std::to_string(row));
    for (QLineEdit* formula : formulas)
        connect(formula, &QLineEdit::textChanged, this, &TDisplay::showWarnings);
    for (QCheckBox* box : {&c.checkBox("CBCnstrnt1"), &c.checkBox("CBCnstrnt2")})
        connect(box, &QCheckBox::toggled, this, &TDisplay::showWarnings);
}

QList<QLineEdit*> TDisplay::resultFields() const
{
    // The best value first, then the five solution fields EditSolutn1 to EditSolutn5.
    QList<QLineEdit*> fields{&controls_->field("EditBestVal")};
    for (int row = 1; row <= 5; ++row)
        fields << &controls_->field("EditSolutn" + std::to_string(row));
    return fields;
}

// The result fields' tool tips show the result with every digit; the progress chart shows the
// run the window shows.
void TDisplay::followResult()
{
    const QString text = qtText(handlers_->shownResultText());
    for (QLineEdit* field : resultFields())
        field->setToolTip(text);
    progressWindow_->refresh();
    landscapeWindow_->refresh();
}

void TDisplay::followOpened()
{
    followResult();
    if (!handlers_->sourceNote().empty()) {
        // When the opened problem has a source note, the landscape window is set with
        // chooseFirstTwo and shown.
        landscapeWindow_->chooseFirstTwo();
        ShwLndClick();
    }
}

void TDisplay::showWarnings()
{
    std::vector<std::string> warnings = problemWarnings(elements_->elements());
    // The source note leads the main window's warnings; the formula window shows only the
    // equation's own warnings.
    if (const std::string note = handlers_->sourceNote(); !note.empty())
        warnings.insert(warnings.begin(), note);
    zolva::showWarnings(controls_->LabelWarnings(), warnings);
    zolva::showWarnings(*equation_->LabelWarnings,
                        equationWarnings(elements_->elements().Equation));
}

void TDisplay::BtSolvClick()
{
    // LongRun takes the message boxes, the gauge and the progress key, which stays usable during
    // the run; it tests false when a run is already going.
    LongRun run(messageBoxes_, &controls_->gauge("Gauge1"), {QKeySequence(ProgressKey)});
    if (!run)
        return;  // a second Solve from inside a run
    // Warnings are brought up to date before the run, so they match the problem being solved.
    showWarnings();
    handlers_->BtSolvClick();
    followResult();
    // The history window refreshes after the run, which may have added a row through
    // recordHistory.
    historyWindow_->refresh();
}

void TDisplay::OpenFlClick()
{
    // A cancelled choice or a file that windowFile rejects becomes nullopt, and that nullopt still
    // goes to the handler.
    handlers_->OpenFlClick(windowFile(files_.chooseOpenFile("Open")));
    followOpened();
}

void TDisplay::openFile(const std::string& file)
{
    // Unlike OpenFlClick, a rejected file is not passed on to the handlers at all.
    if (windowFile(file)) {
        handlers_->OpenFlClick(file);
        followOpened();
    }
}

std::optional<std::string> TDisplay::windowFile(const std::optional<std::string>& file)
{
    if (!file)
        return std::nullopt;
    // The message joins the file and the reason, as in: Cannot open "a.txt": followed by the
    // reason.
    if (const auto problem = windowFileProblem(*file)) {
        dialogs_.showMessage("Cannot open \"" + *file + "\": " + *problem);
        return std::nullopt;
    }
    return file;
}

void TDisplay::LoadFlClick()
{
    handlers_->LoadFlClick();
    followResult();
}

void TDisplay::SavePrbClick()
{
    // The chooser proposes Problem.txt with the txt extension, and its answer goes straight to the
    // handler.
    handlers_->SavePrbClick(files_.chooseSaveFile({"Save Problem", "Problem.txt", "txt"}));
}

void TDisplay::AClearClick()
{
    if (dialogs_.askDestructive("Clear all fields?")) {
        handlers_->AClearClick();
        followResult();
    }
}

// Hides the window where it is shown; a hidden or minimised one comes back as it was, in front.
void TDisplay::ShwRPNClick()
{
    // A minimised formula window counts as hidden, so the click restores it instead of hiding it;
    // the item's caption follows the new state.
    if (equation_->isVisible() && !equation_->isMinimized()) {
        equation_->hide();
        ShwRPN_->setText(QStringLiteral("Show &RPN"));
    } else {
        showBeside(*equation_, *this);
        ShwRPN_->setText(QStringLiteral("Hide &RPN"));
    }
}

void TDisplay::ShwPrgClick()
{
    showBeside(*progressWindow_, *this, Qt::RightEdge);
}

// Below the main window, where the history's wide rows fit best, and clear of the progress chart.
void TDisplay::ShwHstClick()
{
    showBeside(*historyWindow_, *this, Qt::BottomEdge);
}

// Beside the main window, left of it: the progress chart takes the right.
void TDisplay::ShwLndClick()
{
    showBeside(*landscapeWindow_, *this, Qt::LeftEdge);
}

void TDisplay::HelpFlClick()
{
    showBeside(*help_, *this);
}

void TDisplay::ApTerminate()
{
    // close() then runs closeEvent, which consults exitQuestion_.mayClose.
    if (exitQuestion_.confirmExit())
        close();
}

void TDisplay::closeEvent(QCloseEvent* event)
{
    // Closing from the title bar ends here as well; ignoring the event keeps the window open.
    if (exitQuestion_.mayClose())
        event->accept();
    else
        event->ignore();
}

}  // namespace zolva
