/*
 * Sets up each GUI test: SetUp creates the one application if needed, makes a QTemporaryDir
 * current, pins the seed and shows a TDisplay wired to the scripted dialogs and file chooser.
 * TearDown destroys the window before restoring the previous directory. writeFile puts the sample
 * problem where Load Sample reads it. The lookup helpers find widgets by object name: field in the
 * central widget, formula in the formula window and item in the whole display.
 */
#pragma once
// A Zolva main window with scripted dialogs and a fixed random seed, run offscreen in a folder of
// its own that holds a problem file.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include "platform/MemoryElements.h"
#include "platform/Random.h"
#include "shared/QtElements/ScriptedFileChooser.h"
#include "zolva/windows/EquationWindow.h"
#include "zolva/windows/TDisplay.h"

namespace zolva {

// argc and argv are static because QApplication keeps references to them for as long as it lives.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "zolva_gui_tests";
    static char* argv[] = {name, nullptr};
    // Only the first call creates the application, so any later test reuses it.
    if (!QApplication::instance())
        new QApplication(argc, argv);  // lives for the whole test program
}

// A constrained problem of X and Y that solves in a blink.
inline const char* const sampleProblem = "Function,\"-(x-1)^2-(y-2)^2+10\"\n"
                                         "Population,20\n"
                                         "Genes,16\n"
                                         "Generations,100\n"
                                         "Crossover,0.9\n"
                                         "Mutation,0.1\n"
                                         "X,5,-5\n"
                                         "Y,5,-5\n"
                                         "Constraint1,yes\n"
                                         "Formula1,\"x+y\",2\n"
                                         "Constraint2,no\n";

inline void writeFile(const QString& path, const std::string& text)
{
    // Binary mode writes each "\n" unchanged on every platform. The temporary stream is flushed
    // and closed at the end of the statement, so the file is complete before anything reads it.
    std::ofstream(path.toStdString(), std::ios::binary) << text;
}

class ZolvaGuiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        // A temporary folder that could not be created ends SetUp here, before the current
        // directory is changed.
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        random.setSeedSource([] { return 7u; });
        display = std::make_unique<TDisplay>(random, &dialogs, &files);
        display->show();
    }

    void TearDown() override
    {
        display.reset();
        QDir::setCurrent(previous);
    }

    // filePath joins the name to the temporary folder, which SetUp made the current directory that
    // Load Sample reads from.
    void writeSample() { writeFile(folder.filePath("ZolvaInput.txt"), sampleProblem); }

    QLineEdit& field(const char* name)
    {
        auto* edit = display->centralWidget()->findChild<QLineEdit*>(QString::fromUtf8(name));
        // Only the central widget is searched, not the formula window.
        EXPECT_NE(edit, nullptr) << name;
        return *edit;
    }
    QLineEdit& formula(const char* name)
    {
        auto* edit = display->Equation().findChild<QLineEdit*>(QString::fromUtf8(name));
        EXPECT_NE(edit, nullptr) << name;
        return *edit;
    }
    QAction& item(const char* name)
    {
        // Menu actions live under the display, not the central widget, so the search starts there.
        auto* action = display->findChild<QAction*>(QString::fromUtf8(name));
        EXPECT_NE(action, nullptr) << name;
        return *action;
    }
    std::string text(const char* name) { return field(name).text().toStdString(); }

    // The texts of every field of both windows, by window and name.
    std::map<QString, QString> allTexts()
    {
        // The "Display." and "Equation." prefixes keep same-named fields of the two windows apart.
        // std::map sorts the keys, so snapshots compare independently of child order.
        std::map<QString, QString> texts;
        for (auto* edit : display->centralWidget()->findChildren<QLineEdit*>())
            texts[QStringLiteral("Display.") + edit->objectName()] = edit->text();
        for (auto* edit : display->Equation().findChildren<QLineEdit*>())
            texts[QStringLiteral("Equation.") + edit->objectName()] = edit->text();
        return texts;
    }

    // The folder is removed when the fixture is destroyed, after TearDown has switched back to the
    // previous directory.
    QTemporaryDir folder;
    QString previous;
    Random random;
    ScriptedDialogs dialogs;
    ScriptedFileChooser files;
    // Declared last, so it is destroyed before the dialogs and chooser it points to, though
    // TearDown already resets it.
    std::unique_ptr<TDisplay> display;
};

}  // namespace zolva
