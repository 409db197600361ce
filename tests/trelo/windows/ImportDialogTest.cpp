// "File > Import Data...": the preview, the column and row choices, and OK filling the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>

#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

#include "platform/TextLines.h"
#include "shared/Logic/MemoryElements.h"
#include "shared/QtElements/ScriptedFileChooser.h"
#include "trelo/windows/ExportProblemDialog.h"
#include "trelo/windows/ImportDialog.h"
#include "trelo/windows/TreloWindows.h"
#include "zolva/problem/ProblemFile.h"

namespace trelo {

namespace {

constexpr const char* Table = "x;z;y\r\n0,5;1;2\r\n1;0;3\r\n2;1;4\r\n3;0;5\r\n4;1;6\r\n";

struct ImportSession : testing::Test {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ScriptedFileChooser openDialog, saveDialog;
    TreloWindows windows{{&dialogs, &openDialog, &saveDialog}};
    TDisplay& display = windows.Display;

    ImportSession()
    {
        display.random().setSeedSource([] { return 5u; });
        writeTextFile(path("data.csv"), Table);
    }
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
    static QLineEdit& edit(QWidget& w, const char* name) { return *w.findChild<QLineEdit*>(name); }
    static QRadioButton& radio(QWidget& w, const char* name)
    {
        return *w.findChild<QRadioButton*>(name);
    }

    // Opens Import Data on data.csv, lets `drive` set the dialog and presses OK.
    template <typename Drive>
    void importWith(Drive drive)
    {
        openDialog.answers = {path("data.csv")};
        QTimer::singleShot(0, [drive] {
            auto* dialog = qobject_cast<ImportDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            drive(*dialog);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        display.ImportDataClick();
    }
};

TEST_F(ImportSession, PreviewShowsTheNamesAndFirstRowsAndMarksTheColumns)
{
    ImportDialog dialog(path("data.csv"), [] { return std::nullopt; });
    const QAbstractItemModel& model = *dialog.findChild<QTableView*>("PreviewGrid")->model();
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "0,5");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "x\n(input)");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "z\n(input)");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "y\n(output)");
    EXPECT_EQ(edit(dialog, "EditInputColumns").text(), "1-2");
    EXPECT_EQ(edit(dialog, "EditOutputColumns").text(), "3");

    edit(dialog, "EditInputColumns").setText("y");
    edit(dialog, "EditOutputColumns").setText("x");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "x\n(output)");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "z");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "y\n(input)");

    QImage shot = dialog.grab().toImage();
    shot.save(QString::fromStdString(path("import.png")));
    if (const char* out = std::getenv("TRELO_IMPORT_SHOT"))
        shot.save(out);
}

TEST_F(ImportSession, RowsToEstimateAndTheirRefusals)
{
    ImportDialog dialog(path("data.csv"), [this] { return std::optional{path("rows.csv")}; });
    EXPECT_EQ(dialog.choice().choice.rows, EstimateRows::None);

    radio(dialog, "RadioHeldOut").setChecked(true);
    const struct {
        const char* share;
        bool ok;
    } shares[] = {{"0.2", true}, {"0.99", true},  {"0", false},
                  {"1", false},  {"0.2x", false}, {"", false}};
    for (const auto& c : shares) {
        edit(dialog, "EditHeldOutShare").setText(c.share);
        const ImportDialog::Choice chosen = dialog.choice();
        EXPECT_EQ(chosen.error.empty(), c.ok) << c.share;
        EXPECT_EQ(chosen.choice.rows, EstimateRows::HeldOut);
    }
    edit(dialog, "EditHeldOutShare").setText("0.4");
    EXPECT_EQ(dialog.choice().choice.share, 0.4L);

    radio(dialog, "RadioSecondFile").setChecked(true);
    EXPECT_EQ(dialog.choice().error, "Rows to estimate: no second file chosen");
    dialog.findChild<QPushButton*>("BtEstimateFile")->click();
    EXPECT_EQ(dialog.choice().estimateFile, path("rows.csv"));
    EXPECT_EQ(dialog.choice().choice.rows, EstimateRows::File);

    // The validation share: none at first, 0 or a share below 1 whatever the rows to estimate.
    EXPECT_EQ(dialog.choice().choice.validation, 0);
    const struct {
        const char* share;
        Extended value;  // -1: refused
    } validation[] = {{"0", 0}, {" 0.25 ", 0.25L}, {"1", -1}, {"-0.1", -1}, {"", -1}};
    for (const auto& c : validation) {
        edit(dialog, "EditValidationShare").setText(c.share);
        const ImportDialog::Choice chosen = dialog.choice();
        if (c.value < 0)
            EXPECT_EQ(chosen.error, std::string("Validation share: '") +
                                        QString(c.share).trimmed().toStdString() +
                                        "' is not 0 or a number above 0 and below 1");
        else
            EXPECT_EQ(chosen.choice.validation, c.value) << c.share;
    }
}

TEST_F(ImportSession, OkFillsTheWindow)
{
    importWith([](ImportDialog& dialog) {
        radio(dialog, "RadioHeldOut").setChecked(true);
        edit(dialog, "EditHeldOutShare").setText("0.4");
    });
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages[0];
    const DisplayElements& w = display.elements();
    EXPECT_EQ(w.EditNofIpNd.text(), "2");
    EXPECT_EQ(w.EditNofOpNd.text(), "1");
    EXPECT_EQ(w.MemoLoadData.lines().size(), 3u);
    EXPECT_EQ(w.MemoResults.lines().size(), 2u);
}

// OK imports the tables the dialog checked: a table file replaced while the dialog shows it (a
// column dropped) is not read again; the second file is the one OK's own check read.
TEST_F(ImportSession, OkImportsWhatTheDialogChecked)
{
    writeTextFile(path("rows.csv"), "x;z;y\r\n7;8;9\r\n");
    importWith([this](ImportDialog& dialog) {
        radio(dialog, "RadioSecondFile").setChecked(true);
        edit(dialog, "EditEstimateFile").setText(QString::fromStdString(path("rows.csv")));
        writeTextFile(path("data.csv"), "x;y\r\n1;2\r\n3;4\r\n");
    });
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages[0];
    const DisplayElements& w = display.elements();
    EXPECT_EQ(w.EditNofIpNd.text(), "2");
    EXPECT_EQ(w.MemoLoadData.lines().size(), 5u);
    EXPECT_EQ(w.MemoResults.lines(), std::vector<std::string>{"7,8"});
}

// A window reads regular files only, and never waits on one: Import Data, Open file and Open
// Network refuse a named pipe, a device or a missing name, saying what it is, without opening
// it. A writer stands by, so that a window that opened the pipe would be let go and seen.
TEST_F(ImportSession, SpecialFilesAreRefusedWithoutWaiting)
{
    const std::string pipe = path("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::atomic<bool> done = false, opened = false;
    std::thread writer([&] {
        for (int tries = 0; tries < 1000 && !done; ++tries) {
            const int descriptor = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (descriptor >= 0) {
                opened = true;
                ::close(descriptor);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const std::string missing = path("none.csv");
    for (const auto& [name, what] : std::vector<std::pair<std::string, std::string>>{
             {pipe, "is a named pipe (FIFO), not a regular file"},
             {"/dev/zero", "is a device, not a regular file"},
             {missing, "no such file"}}) {
        std::string message = "Cannot open \"" + name;
        message += "\": " + what;
        dialogs.messages.clear();
        openDialog.answers = {name, name, name};
        display.ImportDataClick();
        display.OpenFlClick();
        display.OpenNetClick();
        display.openFile(name);
        EXPECT_EQ(dialogs.messages, std::vector<std::string>(4, message)) << name;
    }
    done = true;
    writer.join();
    EXPECT_FALSE(opened);
}

// Typed work is replaced only after a Yes, asked once the columns are chosen.
TEST_F(ImportSession, AsksBeforeReplacingTypedWork)
{
    display.elements().MemoLoadData.setLines({"1,2,3"});
    const auto choose = [](ImportDialog&) {};
    importWith(choose);  // answered No
    EXPECT_EQ(dialogs.questions,
              std::vector<std::string>{
                  "Replace the samples, results and network with the imported data?"});
    EXPECT_EQ(display.elements().MemoLoadData.lines(), std::vector<std::string>{"1,2,3"});
    dialogs.answer = [](const std::string&) { return true; };
    importWith(choose);
    EXPECT_EQ(display.elements().MemoLoadData.lines().size(), 5u);
}

// With validation and held-out rows the training curve draws their error norms as lines of
// their own, the early stop sits in the window's foot, and the status line shows whole how
// training ended and what Estimate found, the window growing to hold it.
TEST_F(ImportSession, ValidationAndHeldOutLinesEarlyStopAndStatusLine)
{
    importWith([](ImportDialog& dialog) {
        radio(dialog, "RadioHeldOut").setChecked(true);
        edit(dialog, "EditHeldOutShare").setText("0.2");
        edit(dialog, "EditValidationShare").setText("0.25");  // 1 of the 4 rows left
    });
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages[0];
    EXPECT_EQ(display.elements().MemoLoadData.lines().size(), 3u);
    EXPECT_TRUE(display.findChild<QCheckBox*>("CBPerPass")->isChecked());
    auto* earlyStop = display.findChild<QCheckBox*>("CBEarlyStop");
    QLineEdit& patience = edit(display, "EditPatience");
    EXPECT_EQ(patience.text(), "10");
    EXPECT_EQ(earlyStop->nextInFocusChain(), &patience);
    const QRect client = display.centralWidget()->rect();
    EXPECT_TRUE(client.contains(earlyStop->geometry()));
    EXPECT_TRUE(client.contains(patience.geometry()));

    edit(display, "EditNofHdNd").setText("2");
    edit(display, "EditMaxIter").setText("300");
    display.findChild<QCheckBox*>("CheckBox2")->setChecked(true);
    earlyStop->setChecked(true);
    patience.setText("0");
    display.BtDatTraiClick();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Early stop passes must be at least 1"});
    patience.setText("1");
    const int height = display.height();
    display.BtDatTraiClick();
    display.BtCurveClick();
    TCurve& curve = windows.Curve;
    curve.Refresh();
    const qsizetype points = curve.Series1().count();
    ASSERT_GE(points, 2);
    EXPECT_EQ(curve.Series1().at(0).x(), 3);  // once per pass of the 3 rows trained on
    EXPECT_EQ(curve.Series2().count(), points);
    EXPECT_EQ(curve.Series3().count(), points);
    EXPECT_TRUE(curve.Series3().chart()->legend()->isVisible());
    EXPECT_LE(curve.axisY().min(), curve.Series3().at(points - 1).y());
    EXPECT_GE(curve.axisY().max(), curve.Series3().at(points - 1).y());

    auto* status = display.findChild<QLabel*>("StatusLine");
    EXPECT_TRUE(status->text().startsWith("Stopped at iteration ")) << status->text().toStdString();
    display.BtRslEstmClick();
    const QStringList lines = status->text().split('\n');
    ASSERT_EQ(lines.size(), 2) << status->text().toStdString();
    EXPECT_TRUE(lines[1].startsWith("Rows to estimate against their known outputs: RMSE="))
        << lines[1].toStdString();
    const QRect needed = status->fontMetrics().boundingRect(QRect(0, 0, status->width(), 0),
                                                            Qt::TextWordWrap, status->text());
    EXPECT_GE(status->height(), needed.height());  // whole, no line cut off
    EXPECT_GT(display.height(), height);
    // Once laid out, the status bar holds the whole line, and the window the whole status bar.
    QApplication::processEvents();
    EXPECT_GE(status->geometry().top(), 0);
    EXPECT_LE(status->geometry().bottom(), status->parentWidget()->rect().bottom());
    EXPECT_TRUE(display.rect().contains(QRect(status->parentWidget()->mapTo(&display, QPoint(0, 0)),
                                              status->parentWidget()->size())));

    // The fitting graph plots the known outputs as its validation data, asking for no file.
    display.BtGraphClick();
    TGraph& graph = windows.Graph;
    const std::size_t asked = openDialog.captions.size();
    graph.BtRDrawClick();
    EXPECT_EQ(openDialog.captions.size(), asked);
    EXPECT_EQ(dialogs.messages.size(), 1u) << dialogs.messages.back();
    EXPECT_EQ(graph.Series1().count(), 1);  // the held-out row
    EXPECT_EQ(graph.Series2().count(), 1);
    // The axes carry the imported columns' names.
    EXPECT_EQ(graph.axisX().titleText(), "x");
    EXPECT_EQ(graph.axisY().titleText(), "y");
    dialogs.answer = [](const std::string&) { return true; };
    display.BtCndRsetClick();
    // The table's names go with it: the empty chart has no titles.
    EXPECT_EQ(graph.axisX().titleText(), "");
    EXPECT_EQ(graph.axisY().titleText(), "");
    EXPECT_EQ(status->text(), "");
    EXPECT_EQ(display.height(), height);
}

QString statusOf(QWidget& dialog)
{
    return dialog.findChild<QLabel*>("ImportStatus")->text();
}

// Before OK the dialog shows the rows an import reads and every refusal OK would make; a line to
// skip at the top is refused at line 2 until "Start at line" passes it, and the columns follow.
TEST_F(ImportSession, StartAtLineSkipsMissingCellsAndChecksEveryChoice)
{
    writeTextFile(path("wide.csv"), "4,2\nx,y,kind\n1,2,a\n3,NA,b\n5,6,a\n7,8,b\n");
    ImportDialog dialog(path("wide.csv"), [] { return std::nullopt; });
    EXPECT_EQ(statusOf(dialog), "wide.csv line 2: the row has 3 cells, the first row 2; to skip "
                                "line 1, start at line 2 (--skip-lines 1)");
    dialog.findChild<QSpinBox*>("EditStartLine")->setValue(2);
    const QAbstractItemModel& model = *dialog.findChild<QTableView*>("PreviewGrid")->model();
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "kind\n(output)");
    EXPECT_EQ(edit(dialog, "EditInputColumns").text(), "1-2");
    EXPECT_EQ(statusOf(dialog), "wide.csv line 4, column 'y': missing ('NA'); to leave such rows "
                                "out, tick \"Skip rows with missing cells\" (--skip-missing)");
    dialog.findChild<QCheckBox*>("CBSkipMissing")->setChecked(true);
    EXPECT_EQ(statusOf(dialog),
              "Rows to train: 3; rows to estimate: 0; rows with a missing cell skipped: 1");
    radio(dialog, "RadioHeldOut").setChecked(true);
    edit(dialog, "EditHeldOutShare").setText("0.4");
    EXPECT_EQ(statusOf(dialog), "Rows to train: 2; rows to estimate: 1 (outputs known); rows "
                                "with a missing cell skipped: 1");
    // The check draws the rows as the import after OK will: a draw that leaves one class to
    // train on is refused.
    dialog.drawWith(22);
    EXPECT_EQ(statusOf(dialog), "wide.csv, column 3 'kind': one class only ('a') in the rows to "
                                "train; an output needs two");
    dialog.drawWith(5);

    const std::vector<std::tuple<const char*, const char*, const char*>> refusals = {
        {"1-2,w", "3", "wide.csv: no column 'w' (columns 1-3)"},
        {"1-3", "3", "wide.csv: column 'kind' is chosen twice"},
        {"x,kind", "y", "wide.csv line 3, column 'kind': 'a' is not a number"},
    };
    for (const auto& [inputs, outputs, error] : refusals) {
        edit(dialog, "EditInputColumns").setText(inputs);
        edit(dialog, "EditOutputColumns").setText(outputs);
        EXPECT_EQ(statusOf(dialog), error) << inputs;
    }
    // OK refuses inside the dialog and keeps every choice.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(edit(dialog, "EditInputColumns").text(), "x,kind");
    edit(dialog, "EditInputColumns").setText("x-y");
    edit(dialog, "EditOutputColumns").setText("kind");
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const ImportChoice chosen = dialog.choice().choice;
    EXPECT_EQ(chosen.skipLines, 1U);
    EXPECT_TRUE(chosen.skipMissing);
}

// Tables the import would misread are refused in the dialog, before OK, with the place; an input
// of one value is kept and the status says so.
TEST_F(ImportSession, RefusesMisreadTablesBeforeOk)
{
    std::string prices = "a,b,price\n", labels = "a,b,label\n";
    for (int r = 0; r < 30; ++r)
        prices += std::to_string(r) + ",1,\"1," + std::to_string(300 + r) + ".50\"\n";
    for (int r = 0; r < 4000; ++r)
        labels += std::to_string(r) + "," + std::to_string(r % 7) + ",L" + std::to_string(r) + "\n";
    const std::vector<std::tuple<const char*, std::string, const char*>> tables = {
        {"prices.csv", prices,
         "prices.csv line 2, column 'price': '1,300.50' is not a number; without its thousands "
         "separators it reads 1300.50: write the numbers without them"},
        {"labels.csv", labels,
         "labels.csv, column 3 'label': 4,000 classes in 4,000 rows: is this a number column? (a "
         "text output becomes one output per class)"},
        {"empty.csv", "", "empty.csv: the file holds no rows"},
        {"twice.csv", "y,x,y\n1,2,3\n4,5,6\n",
         "twice.csv: column name 'y' is ambiguous: columns 1 and 3 bear it; choose one by number"},
        {"counted.csv", "506\nCRIM,ZN,MEDV\n1,2,3\n4,5,6\n",
         "counted.csv line 2: the row has 3 cells, the first row 1; to skip line 1, start at line "
         "2 (--skip-lines 1)"},
        {"one.csv", "x,z,y\n1,2,7\n3,4,7\n",
         "one.csv, column 3 'y': one value only (7); an output needs two"},
    };
    for (const auto& [name, text, error] : tables) {
        writeTextFile(path(name), text);
        ImportDialog dialog(path(name), [] { return std::nullopt; });
        if (std::string(name) == "twice.csv")
            edit(dialog, "EditOutputColumns").setText("y");
        EXPECT_EQ(statusOf(dialog), error) << name;
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << name;
        EXPECT_EQ(statusOf(dialog), error) << name;
    }

    ImportDialog dialog(path("data.csv"), [] { return std::nullopt; });
    dialog.findChild<QSpinBox*>("EditStartLine")->setValue(50);
    EXPECT_EQ(statusOf(dialog), "data.csv: the file holds no rows after line 49");
    dialog.findChild<QSpinBox*>("EditStartLine")->setValue(1);
    edit(dialog, "EditInputColumns").setText("x");
    edit(dialog, "EditOutputColumns").setText("y");
    EXPECT_EQ(statusOf(dialog), "Rows to train: 5; rows to estimate: 0");

    writeTextFile(path("data.csv"), "blank,x,\"price, EUR\"\n0,1,2\n0,2,3\n0,3,5\n");
    importWith([](ImportDialog& shown) {
        edit(shown, "EditInputColumns").setText("1-2");
        edit(shown, "EditOutputColumns").setText("\"price, EUR\"");
        EXPECT_EQ(statusOf(shown), "Rows to train: 3; rows to estimate: 0\ndata.csv: column 1 "
                                   "'blank' holds one value only; it carries no information and "
                                   "is kept as an input of a fixed value");
    });
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(display.elements().EditNofIpNd.text(), "2");
    const QString status = display.findChild<QLabel*>("StatusLine")->text();
    EXPECT_TRUE(status.contains("column 1 'blank' holds one value only")) << status.toStdString();

    // Opened from the window, the dialog draws the rows with the seed the import will take.
    writeTextFile(path("data.csv"), "x,y,kind\n1,2,a\n5,6,a\n7,8,b\n");
    for (const std::uint32_t seed : {5u, 22u}) {
        display.random().setSeedSource([seed] { return seed; });
        importWith([seed](ImportDialog& shown) {
            radio(shown, "RadioHeldOut").setChecked(true);
            edit(shown, "EditHeldOutShare").setText("0.4");
            EXPECT_EQ(statusOf(shown),
                      seed == 5u ? "Rows to train: 2; rows to estimate: 1 (outputs known)"
                                 : "data.csv, column 3 'kind': one class only ('a') in the rows "
                                   "to train; an output needs two");
            radio(shown, "RadioNoRows").setChecked(true);
        });
    }
}

// Focus starts in the first column field, Tab walks the choices, every control has a mnemonic,
// Enter is OK and Escape is Cancel.
TEST_F(ImportSession, WorksFromTheKeyboard)
{
    ImportDialog dialog(path("data.csv"), [] { return std::nullopt; });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.focusWidget(), &edit(dialog, "EditInputColumns"));
    // The radio buttons are one stop, at the checked one; arrows and mnemonics choose among them.
    const std::vector<QString> walk = {
        "EditInputColumns", "EditOutputColumns", "EditStartLine",
        "CBSkipMissing",    "RadioNoRows",       "EditHeldOutShare",
        "EditEstimateFile", "BtEstimateFile",    "EditValidationShare"};
    for (std::size_t n = 1; n < walk.size(); ++n) {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget()->objectName(), walk[n]) << n;
    }
    std::vector<QChar> keys;
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (!button->text().isEmpty()) {  // the grid's corner button has none
            ASSERT_TRUE(button->text().contains('&')) << button->text().toStdString();
            keys.push_back(button->text()[button->text().indexOf('&') + 1].toLower());
        }
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy())
            keys.push_back(label->text()[label->text().indexOf('&') + 1].toLower());
    EXPECT_EQ(keys.size(), 7U + 7U);  // 5 buttons, OK and Cancel; 6 labelled fields and the grid
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end()) << "a letter twice";

    edit(dialog, "EditOutputColumns").setFocus();
    QTest::keyClick(&edit(dialog, "EditOutputColumns"), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    edit(dialog, "EditOutputColumns").setFocus();
    QTest::keyClick(&edit(dialog, "EditOutputColumns"), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

// A refused choice leaves the dialog open with its choices; corrected, OK imports.
TEST_F(ImportSession, RefusedChoiceStaysInTheDialog)
{
    importWith([](ImportDialog& dialog) {
        edit(dialog, "EditOutputColumns").setText("w");
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(statusOf(dialog), "data.csv: no column 'w' (columns 1-3)");
        edit(dialog, "EditOutputColumns").setText("y");
    });
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(display.elements().EditNofIpNd.text(), "2");
}

// Import Data's file dialog offers the table files, Flowers.csv and .data files among them.
TEST_F(ImportSession, OpenDialogsOfferTables)
{
    TreloWindows own{{&dialogs, nullptr, &saveDialog}};
    QStringList filters;
    QTimer::singleShot(0, [&filters] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        filters = chooser->nameFilters();
        chooser->reject();
    });
    own.Display.ImportDataClick();
    ASSERT_FALSE(filters.isEmpty());
    EXPECT_EQ(filters, (QStringList{"Tables (*.csv *.tsv *.txt *.data)", "All files (*)"}));
}

TEST_F(ImportSession, CancelChangesNothing)
{
    const std::string before = display.elements().EditNofIpNd.text();
    const std::vector<std::string> samples = display.elements().MemoLoadData.lines();
    openDialog.answers = {path("data.csv")};
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    display.ImportDataClick();
    EXPECT_EQ(display.elements().EditNofIpNd.text(), before);
    EXPECT_EQ(display.elements().MemoLoadData.lines(), samples);
}

// File > Export as Zolva Problem says why it cannot export before Train; after it, its dialog
// offers the imported output by name and writes the problem the choice asks for.
TEST_F(ImportSession, ExportAsZolvaProblemAfterTrain)
{
    QMenu& file = *display.menuBar()->actions().at(0)->menu();
    QAction& item = *display.findChild<QAction*>("ExportProblem1");
    Q_EMIT file.aboutToShow();
    EXPECT_TRUE(item.isEnabled());
    item.trigger();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Export as Zolva Problem: no trained "
                                                         "network; click Train or Open Network "
                                                         "first"});
    dialogs.messages.clear();

    importWith([](ImportDialog&) {});
    display.elements().EditNofHdNd.setText("2");
    display.elements().EditMaxIter.setText("50");
    display.BtDatTraiClick();
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages[0];
    Q_EMIT file.aboutToShow();
    EXPECT_TRUE(item.isEnabled());

    saveDialog.answers = {path("problem.txt")};
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<ExportProblemDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto& outputs = *dialog->findChild<QComboBox*>("ComboOutput");
        EXPECT_EQ(outputs.count(), 1);
        EXPECT_EQ(outputs.itemText(0), "y");
        radio(*dialog, "RBMinimise").setChecked(true);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    item.trigger();
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages[0];
    const zolva::ProblemText p =
        zolva::readProblemLines(readTextFileLines(path("problem.txt")), "problem.txt");
    EXPECT_TRUE(p.function.starts_with("0-(")) << p.function;
    EXPECT_EQ(p.names[0], "");  // the column "x" labels X's line with X's own letter
    EXPECT_EQ(p.names[1], "");  // the column "z" would read as Z's line: Y's line is labelled Y
    EXPECT_EQ(p.source, (zolva::NetworkSource{"y", true, "data.csv"}));
}

}  // namespace

}  // namespace trelo
