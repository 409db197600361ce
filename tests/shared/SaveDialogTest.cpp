// The save dialogs of both programs, answered through Qt's own file dialog and its overwrite box.
#include <gtest/gtest.h>

#include <optional>

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/TextLines.h"
#include "shared/QtElements/QtFileChooser.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TempFolder.h"

namespace {

// Answers the save dialog that the chooser opens: notes the name it proposes, types `typed` over
// it (nullopt: keeps the proposal) and presses Save. An overwrite question is noted and answered
// `replace`; after a No the dialog, still open, is cancelled.
class SaveDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureQApplication(); }

    std::optional<std::string> save(QtFileChooser& chooser, const SaveTarget& target,
                                    std::optional<QString> typed, bool replace = false)
    {
        bool saved = false;
        QTimer answering;
        answering.setInterval(10);
        QObject::connect(&answering, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                questions << box->text();
                noByDefault = noByDefault && box->defaultButton() == box->button(QMessageBox::No);
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                if (saved) {
                    dialog->reject();
                    return;
                }
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                proposed << QDir(dialog->directory()).filePath(name->text());
                filters = dialog->nameFilters();
                if (typed)
                    name->setText(*typed);
                saved = true;
                // Save, from the event loop: the overwrite question it may ask then meets this timer again
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        });
        answering.start();
        return chooser.chooseSaveFile(target);
    }

    std::string inFolder(const char* name) const
    {
        return QDir(QString::fromStdString(folder.path().string()))
            .filePath(QString::fromUtf8(name))
            .toStdString();
    }

    // Answers the open dialog that the chooser opens: notes its filters and the name it starts
    // with, and opens `picked` (nullopt: cancels).
    std::optional<std::string> open(QtFileChooser& chooser, const OpenTarget& target,
                                    const std::optional<QString>& picked)
    {
        QTimer answering;
        answering.setInterval(10);
        QObject::connect(&answering, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                filters = dialog->nameFilters();
                proposed << QDir(dialog->directory()).filePath(name->text());
                if (!picked) {
                    dialog->reject();
                    return;
                }
                name->setText(*picked);
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        });
        answering.start();
        return chooser.chooseOpenFileOf(target);
    }

    TempFolder folder;
    QWidget window;
    QStringList proposed, questions, filters;
    bool noByDefault = true;
};

TEST_F(SaveDialog, ProposesANameOfItsKindAddsTheExtensionAndAsksBeforeOverwriting)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder.path().string()));
    const SaveTarget results{"Save Results", "Results.txt", "txt"};
    const SaveTarget network{"Save Network", "Network.txt", "txt"};
    QtFileChooser chooser(window, QStringLiteral("Text file (*.txt);;All files (*)"));

    // The first time, the kind's own name in the current folder; a typed name gets ".txt".
    EXPECT_EQ(save(chooser, results, QStringLiteral("run1")), inFolder("run1.txt"));
    writeTextFile(inFolder("run1.txt"), "results");
    // Save Network does not propose the results file just saved.
    EXPECT_EQ(save(chooser, network, std::nullopt), inFolder("Network.txt"));
    // A name with an extension keeps it.
    EXPECT_EQ(save(chooser, network, QStringLiteral("net.dat")), inFolder("net.dat"));
    EXPECT_EQ(proposed, (QStringList{QString::fromStdString(inFolder("Results.txt")),
                                     QString::fromStdString(inFolder("Network.txt")),
                                     QString::fromStdString(inFolder("Network.txt"))}));
    EXPECT_TRUE(questions.isEmpty());

    // Save Results proposes its own last file, which exists: saving over it asks, No keeps it.
    proposed.clear();
    EXPECT_EQ(save(chooser, results, std::nullopt, false), std::nullopt);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("run1.txt"))) << questions[0].toStdString();
    EXPECT_TRUE(noByDefault);
    EXPECT_EQ(save(chooser, results, QStringLiteral("run1"), true), inFolder("run1.txt"));
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(proposed, (QStringList{QString::fromStdString(inFolder("run1.txt")),
                                     QString::fromStdString(inFolder("run1.txt"))}));

    // Another program's kind: ".csv".
    QtFileChooser history(window, QStringLiteral("CSV files (*.csv);;All files (*)"));
    EXPECT_EQ(save(history, {"Save History", "History.csv", "csv"}, QStringLiteral("runs")),
              inFolder("runs.csv"));
    QDir::setCurrent(previous);
}

// Each dialog lists the files of its target, and an open dialog starts at the file of its own
// kind opened last: Open Network never proposes the table just imported.
TEST_F(SaveDialog, EachDialogListsItsFilesAndStartsAtItsOwnKind)
{
    QtFileChooser chooser(window, QStringLiteral("All files (*)"));
    const OpenTarget table{"Import Data", "Tables (*.csv *.data);;All files (*)"};
    const OpenTarget network{"Open Network", "Network file (*.txt);;All files (*)"};
    writeTextFile(inFolder("iris.data"), "1,2\n");
    writeTextFile(inFolder("net.txt"), "network\n");

    EXPECT_EQ(open(chooser, table, QString::fromStdString(inFolder("iris.data"))),
              inFolder("iris.data"));
    EXPECT_EQ(filters, (QStringList{"Tables (*.csv *.data)", "All files (*)"}));
    proposed.clear();
    EXPECT_EQ(open(chooser, network, QStringLiteral("net.txt")), inFolder("net.txt"));
    EXPECT_EQ(filters, (QStringList{"Network file (*.txt)", "All files (*)"}));
    EXPECT_EQ(open(chooser, table, std::nullopt), std::nullopt);
    EXPECT_EQ(open(chooser, network, std::nullopt), std::nullopt);
    // The folder of the table for the network first, then each its own file.
    const QString folderPath = QString::fromStdString(folder.path().string());
    ASSERT_EQ(proposed.size(), 3);
    EXPECT_EQ(QDir::cleanPath(proposed[0]), QDir::cleanPath(folderPath));
    EXPECT_EQ(proposed[1], QString::fromStdString(inFolder("iris.data")));
    EXPECT_EQ(proposed[2], QString::fromStdString(inFolder("net.txt")));

    const SaveTarget exported{"Export Results", "Results.csv", "csv",
                              "CSV file (*.csv);;All files (*)"};
    EXPECT_EQ(save(chooser, exported, QStringLiteral("out")), inFolder("out.csv"));
    EXPECT_EQ(filters, (QStringList{"CSV file (*.csv)", "All files (*)"}));
}

}  // namespace
