// The typed-work baseline: every kind of input counts, a memo line by line.
#include "shared/Logic/WorkBaseline.h"
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shared/Logic/MemoryElements.h"

namespace {

// A window's inputs with something in each, captured as the baseline.
struct Window {
    MemoryField field{"0.5"};
    MemoryCheckBox box;
    MemoryRadioGroup group{0};
    MemoryMemo samples;
    MemoryMemo rows;
    // samples and rows sit in one braced group. The case that moves a line between them keeps the
    // joined lines equal, yet must still count as a change.
    WorkBaseline baseline{{{&field}, {&box}, {&group}, {&samples, &rows}}};

    Window()
    {
        samples.setLines({"1,2", "3,4"});
        rows.setLines({"5"});
        // The capture runs after the memos are filled, so their lines are part of the baseline.
        baseline.capture();
    }
};

TEST(WorkBaseline, SeesEveryChangeOfAnInputAndNothingElse)
{
    struct Case {
        const char* what;
        std::function<void(Window&)> change;
        bool changed;
    };
    // Joining "1,2" and "3,4" into "1,23,4" keeps every character, so the comparison must go line
    // by line. A change undone compares equal again.
    const Case cases[] = {
        {"nothing", [](Window&) {}, false},
        {"a field", [](Window& in) { in.field.setText("0.6"); }, true},
        {"a check box", [](Window& in) { in.box.setChecked(true); }, true},
        {"a radio group", [](Window& in) { in.group.setItemIndex(1); }, true},
        {"one line of a memo", [](Window& in) { in.samples.setLine(1, "3,5"); }, true},
        {"a memo's lines joined", [](Window& in) { in.samples.setLines({"1,23,4"}); }, true},
        {"a memo's line split",
         [](Window& in) {
             in.samples.setLines({"1,", "2", "3,4"});
         },
         true},
        {"an empty line added",
         [](Window& in) {
             in.rows.setLines({"5", ""});
         },
         true},
        {"a line moved to the next memo",
         [](Window& in) {
             in.samples.setLines({"1,2"});
             in.rows.setLines({"3,4", "5"});
         },
         true},
        {"a line changed and changed back",
         [](Window& in) {
             in.samples.setLine(0, "9");
             in.samples.setLine(0, "1,2");
         },
         false},
    };
    for (const Case& c : cases) {
        // A fresh Window per case measures each change against the same captured state.
        Window in;
        c.change(in);
        EXPECT_EQ(in.baseline.changed(), c.changed) << c.what;
        // Capturing again makes the changed state the new baseline.
        in.baseline.capture();
        EXPECT_FALSE(in.baseline.changed()) << c.what << ", captured again";
    }
}

}  // namespace
