// The small elements: radio group, gauge, check box, field, menu item, a message's text and
// its box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include "shared/QtElements/QtCheckBox.h"
#include "shared/QtElements/QtDialogs.h"
#include "shared/QtElements/QtField.h"
#include "shared/QtElements/QtGauge.h"
#include "shared/QtElements/QtMenuItem.h"
#include "shared/QtElements/QtRadioGroup.h"
#include "shared/VyEdit/TVyEdit.h"
#include "tests/support/QtTestApplication.h"

namespace {

class QtElementsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureQApplication(); }
};

TEST_F(QtElementsTest, RadioGroupIndexIsTheCheckedButtonOrMinusOne)
{
    QRadioButton buttons[3];
    QButtonGroup group;
    for (QRadioButton& button : buttons)
        group.addButton(&button);
    QtRadioGroup radio(group);

    EXPECT_EQ(radio.itemIndex(), -1);
    radio.setItemIndex(2);
    EXPECT_EQ(radio.itemIndex(), 2);
    EXPECT_TRUE(buttons[2].isChecked());

    radio.setItemIndex(-1);
    EXPECT_EQ(radio.itemIndex(), -1);
    EXPECT_FALSE(buttons[2].isChecked());
    EXPECT_TRUE(group.exclusive());

    radio.setItemIndex(0);
    radio.setItemIndex(1);
    EXPECT_EQ(radio.itemIndex(), 1);
    EXPECT_FALSE(buttons[0].isChecked());

    radio.setItemIndex(3);  // names no button
    EXPECT_EQ(radio.itemIndex(), -1);
}

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST_F(QtElementsTest, GaugePaintsANewPositionAtOnceAndHoldsItWithinRange)
{
    QProgressBar bar;
    bar.setRange(0, 100);
    bar.setValue(0);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QCoreApplication::processEvents();
    PaintCounter counter;
    bar.installEventFilter(&counter);
    QtGauge gauge(bar);

    gauge.setPosition(40);
    EXPECT_EQ(gauge.position(), 40);
    EXPECT_EQ(counter.paints, 1);  // painted before setPosition returned, no event loop ran
    gauge.setPosition(40);
    EXPECT_EQ(counter.paints, 1);

    gauge.setPosition(250);
    EXPECT_EQ(gauge.position(), 100);
    gauge.setPosition(-3);
    EXPECT_EQ(gauge.position(), 0);
}

TEST_F(QtElementsTest, CheckBoxSetFromCodeRunsTheClickHandlerOnChangeOnly)
{
    QCheckBox box;
    int clicks = 0;
    QObject::connect(&box, &QCheckBox::toggled, [&] { ++clicks; });
    QtCheckBox check(box);

    check.setChecked(true);
    EXPECT_TRUE(check.checked());
    EXPECT_EQ(clicks, 1);
    check.setChecked(true);
    EXPECT_EQ(clicks, 1);
    check.setChecked(false);
    EXPECT_EQ(clicks, 2);
}

TEST_F(QtElementsTest, FieldAndMenuItemPassTextAndEnabledState)
{
    TVyEdit edit;
    QtField field(edit);
    field.setText("1,234.5 caf\xc3\xa9");
    EXPECT_EQ(field.text(), "1,234.5 caf\xc3\xa9");
    EXPECT_EQ(edit.text(), QString::fromUtf8("1,234.5 caf\xc3\xa9"));
    field.setEnabled(false);
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_FALSE(field.enabled());

    QAction action("Train");
    QtMenuItem item(action);
    item.setEnabled(false);
    EXPECT_FALSE(action.isEnabled());
    EXPECT_FALSE(item.enabled());
}

// A message that marks a spot of a formula shows the formula and the line of the mark in a
// fixed-pitch font, so that the "^" stands under the character it marks; its other lines, and
// every line of a message without a mark, stay in the box's own font.
TEST_F(QtElementsTest, AMessageShowsAFormulaAndItsMarkInAFixedPitchFont)
{
    const std::string marked = "Function or constraint may be wrong.\n"
                               "Function, column 4: division by zero <here>\n"
                               "  1+1/(x-x)\n"
                               "     ^";
    QTextDocument document;
    document.setHtml(messageBoxText(marked));
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (const QString& line : block.text().split(QChar::LineSeparator)) {
            lines.append(line);
            const QFont font = block.begin().fragment().charFormat().font();
            // In a fixed-pitch font every character is as wide as every other.
            const QFontMetricsF metrics(font);
            EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')) ==
                          metrics.horizontalAdvance(QLatin1Char('W')),
                      line.startsWith(QLatin1String("  ")))
                << line.toStdString();
        }
    EXPECT_EQ(lines.join(QLatin1Char('\n')), QString::fromStdString(marked));
    const std::string plain = "Cannot open \"a.txt\": no such file\nTry again.";
    EXPECT_EQ(messageBoxText(plain), QString::fromStdString(plain));
}

// A message taller than the screen comes in a box that the screen holds whole, OK included.
TEST_F(QtElementsTest, AMessageBoxStaysOnTheScreen)
{
    QWidget window;
    window.show();
    QtDialogs dialogs(window, QStringLiteral("Test"));
    std::string tall;
    for (int line = 1; line <= 400; ++line)
        tall += "Line " + std::to_string(line) + " of a long message\n";
    QRect shown;
    QRect okShown;
    QRect available;
    int polls = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        const QAbstractButton* ok = box->button(QMessageBox::Ok);
        shown = box->frameGeometry();
        okShown = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        available = box->screen()->availableGeometry();
        if (available.contains(shown) || ++polls > 20)
            box->accept();
    });
    poll.start(10);
    dialogs.showMessage(tall);
    poll.stop();
    EXPECT_TRUE(available.contains(shown)) << shown.height() << " > " << available.height();
    EXPECT_TRUE(shown.contains(okShown)) << okShown.y() << " past " << shown.bottom();
}

}  // namespace
