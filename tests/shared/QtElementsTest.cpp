// The small elements: radio group, gauge, check box, field and menu item.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>

#include "shared/QtElements/QtCheckBox.h"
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

}  // namespace
