/*
 * Sets up each GUI test: SetUp makes sure an application exists, makes the test folder current,
 * pins the seed and shows a TDisplay wired to the scripted dialogs and file chooser, and TearDown
 * undoes this in reverse order. The helpers then reach widgets by object name: field looks in the
 * main window's central widget, formula in the formula window, and item in the whole display.
 * Tests that load the sample must call writeSample before they trigger Load Sample.
 */
#pragma once
// A Zolva main window with scripted dialogs and a fixed random seed, run offscreen in a folder of
// its own that holds a problem file.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>

#include "platform/Random.h"
#include "shared/Logic/MemoryElements.h"
#include "shared/QtElements/ScriptedFileChooser.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TempFolder.h"
#include "zolva/windows/EquationWindow.h"
#include "zolva/windows/TDisplay.h"

namespace zolva {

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

class ZolvaGuiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureQApplication();
        previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(folder.path().string()));
        // Every seed request gets the same number, so each test's runs draw the same sequence and
        // their results can be compared exactly.
        random.setSeedSource([] { return 7u; });
        // The window takes pointers to the scripted dialogs and file chooser, so tests set their
        // answers and read the questions asked. Both members are declared before display and so
        // outlive it.
        display = std::make_unique<TDisplay>(random, &dialogs, &files);
        display->show();
    }

    void TearDown() override
    {
        // The window is destroyed while the test folder is still the current directory. The folder
        // itself is removed only afterwards, with the fixture.
        display.reset();
        QDir::setCurrent(previous);
    }

    // Load Sample reads ZolvaInput.txt from the current directory, which SetUp made the test
    // folder.
    void writeSample() { folder.write("ZolvaInput.txt", sampleProblem); }

    QLineEdit& field(const char* name)
    {
        // Only the central widget is searched, so a field of the same name in the formula window
        // is never returned here.
        auto* edit = display->centralWidget()->findChild<QLineEdit*>(QString::fromUtf8(name));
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
        // Actions are searched under the whole display, because menu actions are not children of
        // the central widget.
        auto* action = display->findChild<QAction*>(QString::fromUtf8(name));
        EXPECT_NE(action, nullptr) << name;
        return *action;
    }
    std::string text(const char* name) { return field(name).text().toStdString(); }

    // The texts of every field of both windows, by window and name.
    std::map<QString, QString> allTexts()
    {
        // Keys carry the window as a prefix, so same-named fields of the two windows stay apart.
        // Because std::map keeps its keys sorted, two snapshots compare equal regardless of child
        // order.
        std::map<QString, QString> texts;
        for (auto* edit : display->centralWidget()->findChildren<QLineEdit*>())
            texts[QStringLiteral("Display.") + edit->objectName()] = edit->text();
        for (auto* edit : display->Equation().findChildren<QLineEdit*>())
            texts[QStringLiteral("Equation.") + edit->objectName()] = edit->text();
        return texts;
    }

    TempFolder folder;
    QString previous;
    Random random;
    ScriptedDialogs dialogs;
    ScriptedFileChooser files;
    std::unique_ptr<TDisplay> display;
};

}  // namespace zolva
