// What the main window shows before any input: field kinds and alignments, hints, tab order,
// menu and font.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolTip>

#include "shared/VyEdit/TVyEdit.h"
#include "tests/zolva/windows/ZolvaGuiFixture.h"
#include "zolva/windows/HelpWindow.h"

namespace zolva {

namespace {
struct FieldKind {
    std::string name;
    bool vyEdit;
    TVyEdit::TAlignment alignment;
};
}  // namespace

TEST_F(ZolvaGuiTest, FieldsHaveTheirKindAndAlignment)
{
    std::vector<FieldKind> kinds{{"EditFunctEqn", true, TVyEdit::taLeftJustify},
                                 {"EditCnst1Eqn", false, TVyEdit::taLeftJustify},
                                 {"EditCnst2Eqn", false, TVyEdit::taLeftJustify},
                                 {"EditCnst1RHV", true, TVyEdit::taLeftJustify},
                                 {"EditCnst2RHV", true, TVyEdit::taLeftJustify},
                                 {"EditNofPop", true, TVyEdit::taRightJustify},
                                 {"EditPrbMut", true, TVyEdit::taRightJustify},
                                 {"EditNofUkw", true, TVyEdit::taRightJustify},
                                 {"EditBestVal", true, TVyEdit::taRightJustify}};
    for (const char* prefix : {"EditMaxVal", "EditMinVal", "EditSolutn"})
        for (int row = 1; row <= 5; ++row)
            kinds.push_back({prefix + std::to_string(row), true, TVyEdit::taRightJustify});
    for (const FieldKind& kind : kinds) {
        QLineEdit& edit = field(kind.name.c_str());
        auto* vyEdit = qobject_cast<TVyEdit*>(&edit);
        EXPECT_EQ(vyEdit != nullptr, kind.vyEdit) << kind.name;
        if (vyEdit) {
            EXPECT_EQ(vyEdit->alignment(), kind.alignment) << kind.name;
        }
        EXPECT_EQ(edit.height(), 21) << kind.name;
    }
    EXPECT_FALSE(field("EditNofUkw").isVisible());
    for (auto* edit : display->Equation().findChildren<QLineEdit*>())
        EXPECT_EQ(qobject_cast<TVyEdit*>(edit), nullptr) << edit->objectName().toStdString();
}

TEST_F(ZolvaGuiTest, HintsShowAsToolTipsExceptOnTheSecondCheckBox)
{
    EXPECT_EQ(field("EditFunctEqn").toolTip(), QStringLiteral("refer Help to know how to write"));
    EXPECT_EQ(field("EditCnst2Eqn").toolTip(), QStringLiteral("refer help to know how to write"));
    EXPECT_EQ(field("EditMaxVal4").toolTip(), QStringLiteral("variables must not be be included"));
    EXPECT_EQ(field("EditMinVal4").toolTip(), QStringLiteral("variables must not be included"));
    EXPECT_EQ(field("EditNofGen").toolTip(),
              QStringLiteral("any, but around 30 is recommended. (<100)"));

    for (const char* name : {"CBCnstrnt1", "CBCnstrnt2"}) {
        auto* box = display->findChild<QCheckBox*>(QString::fromUtf8(name));
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(box, &help);
        const bool shown = QToolTip::isVisible() && QToolTip::text() == box->toolTip();
        EXPECT_EQ(shown, std::string(name) == "CBCnstrnt1") << name;
        QToolTip::hideText();
    }
    EXPECT_EQ(display->findChild<QCheckBox*>("CBCnstrnt2")->toolTip(),
              QStringLiteral("check it to make constraint 2 valid"));
}

TEST_F(ZolvaGuiTest, TabOrderFollowsTheRowsAndColumns)
{
    QStringList expected{"EditFunctEqn",    "EditCnst1Eqn",    "EditCnst1RHV", "CBCnstrnt1",
                         "EditCnst2Eqn",    "EditCnst2RHV",    "CBCnstrnt2",   "RGCnstMthdItem0",
                         "RGCnstMthdItem1", "RGCnstMthdItem2", "EditNofUkw",   "EditNofPop",
                         "EditNofGen",      "EditMaxItr",      "EditPrbCrs",   "EditPrbMut"};
    for (int row = 1; row <= 5; ++row)
        expected << QStringLiteral("EditMaxVal%1").arg(row)
                 << QStringLiteral("EditMinVal%1").arg(row);
    expected << "CBContinue"
             << "CBRefine"
             << "CBRobust"
             << "BtSolGuess";
    for (int row = 1; row <= 5; ++row)
        expected << QStringLiteral("EditSolutn%1").arg(row);
    expected << "EditBestVal";

    QStringList chain;
    QWidget* widget = &field("EditFunctEqn");
    do {
        if (expected.contains(widget->objectName()))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != &field("EditFunctEqn"));
    EXPECT_EQ(chain, expected);
}

TEST_F(ZolvaGuiTest, RunOptionsAndTheThirdMethodAreInTheWindowUnchecked)
{
    const std::vector<std::pair<const char*, const char*>> boxes{
        {"CBContinue", "Continue run"},
        {"CBRefine", "Refine the best point"},
        {"CBRobust", "Robust search"}};
    const QRect client = display->centralWidget()->rect();
    for (const auto& [name, caption] : boxes) {
        auto* box = display->findChild<QCheckBox*>(QString::fromUtf8(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->text(), QString::fromUtf8(caption));
        EXPECT_FALSE(box->isChecked());
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(client.contains(box->geometry())) << name;
    }
    auto* group = display->findChild<QWidget*>(QStringLiteral("RGCnstMthd"));
    const std::vector<const char*> items{"Penalty Function", "Discard and generate",
                                         "Graded penalty"};
    for (std::size_t index = 0; index < items.size(); ++index) {
        auto* item =
            group->findChild<QAbstractButton*>(QStringLiteral("RGCnstMthdItem%1").arg(index));
        ASSERT_NE(item, nullptr) << index;
        EXPECT_EQ(item->text(), QString::fromUtf8(items[index]));
        EXPECT_TRUE(group->rect().contains(item->geometry())) << index;
        EXPECT_EQ(item->isChecked(), index == 1);
    }
}

TEST_F(ZolvaGuiTest, MenuItemsCarryTheirCaptionsAndShortcuts)
{
    // Captions with their mnemonics ("&" before the underlined letter).
    const std::vector<std::tuple<const char*, const char*, const char*>> items{
        {"OpenFl", "&Open file", "Ctrl+O"},
        {"LoadFl", "&Load Sample", "Ctrl+L"},
        {"SavePrb", "&Save Problem...", "Ctrl+S"},
        {"AClear", "&All Clear", "Ctrl+C"},
        {"ShwRPN", "Show &RPN", "Ctrl+R"},
        {"Exit", "E&xit", "Ctrl+X"},
        {"HelpFl", "&Help", "Ctrl+H"}};
    for (const auto& [name, caption, key] : items) {
        QAction& action = item(name);
        EXPECT_EQ(action.text(), QString::fromUtf8(caption)) << name;
        EXPECT_EQ(action.shortcut(), QKeySequence(QString::fromUtf8(key))) << name;
        EXPECT_EQ(action.shortcutContext(), Qt::WindowShortcut) << name;
    }
    EXPECT_EQ(display->findChild<QMenu*>(QStringLiteral("File"))->title(), QStringLiteral("&File"));
    // Help stands on the menu bar itself.
    EXPECT_EQ(item("HelpFl").menu(), nullptr);
}

// The formula window writes each constraint as the rule it is: formula < value.
TEST_F(ZolvaGuiTest, TheFormulaWindowShowsTheConstraintsAsFormulaBelowValue)
{
    QStringList signs;
    for (const QLabel* label : display->Equation().findChildren<QLabel*>())
        if (label->text() == QStringLiteral("<") || label->text() == QStringLiteral(">"))
            signs << label->text();
    EXPECT_EQ(signs, (QStringList{QStringLiteral("<"), QStringLiteral("<")}));
}

TEST_F(ZolvaGuiTest, WindowsHaveTheirSizeAndTheTahomaFont)
{
    // Offscreen windows have no frame. The main window is taller by its warning line.
    EXPECT_EQ(display->frameGeometry().size(), QSize(569, 467));
    EXPECT_EQ(display->Equation().frameGeometry().size(), QSize(564, 293));
    // The layouts are fixed: neither window can be maximised.
    for (QWidget* window :
         {static_cast<QWidget*>(display.get()), static_cast<QWidget*>(&display->Equation())}) {
        EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        window->showMaximized();
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->isMaximized());
        EXPECT_EQ(window->frameGeometry().size(),
                  window == display.get() ? QSize(569, 467) : QSize(564, 293));
        window->showNormal();
    }
    EXPECT_EQ(display->font().pointSize(), 8);
    if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) {
        EXPECT_EQ(QFontInfo(field("EditNofPop").font()).family(), QStringLiteral("Tahoma"));
    }
}

// The formula and help windows open beside the main window, never over its menu bar, and as
// much on the screen as they fit.
TEST_F(ZolvaGuiTest, FormulaAndHelpWindowsOpenBesideTheMainWindow)
{
    display->move(40, 30);
    QCoreApplication::processEvents();
    const QMenuBar* bar = display->menuBar();
    const QRect menuBar(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    const QRect screen = display->screen()->availableGeometry();
    item("ShwRPN").trigger();
    item("HelpFl").trigger();
    for (QWidget* window :
         {static_cast<QWidget*>(&display->Equation()), static_cast<QWidget*>(&display->Help())}) {
        const QRect frame = window->frameGeometry();
        const std::string name = window->objectName().toStdString();
        EXPECT_FALSE(frame.intersects(menuBar)) << name;
        EXPECT_GE(frame.left(), screen.left()) << name;
        EXPECT_LE(frame.right(), screen.right()) << name;
    }
}

}  // namespace zolva
