/*
 * Checks ExitQuestion, which decides whether a main window may close. The test expects confirmExit
 * to ask its question every time, and mayClose to ask only when the work-lost callback returns
 * true, except for the one close that follows a Yes to Exit. Each case runs a sequence of steps
 * against a single question object. Before each step the test sets the work-lost flag and the
 * scripted answer and clears the recorded questions; after it, the test checks the result and
 * whether exactly the question text was asked.
 */
#include "shared/Logic/ExitQuestion.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/Logic/MemoryElements.h"

namespace {

struct Step {
    enum Kind { Exit, Close } kind;
    bool workLost;
    bool answer;  // Yes or No, when asked
    // Whether "Exit Trelo?" must be the only question recorded for this step; when false, the
    // step's answer is never read.
    bool asked;
    bool closes;
};

// A sequence of Exits and closes against one question, as a main window lives through them.
TEST(ExitQuestion, AsksOnExitAlwaysAndOnCloseWhenWorkWouldBeLost)
{
    const std::vector<std::pair<std::string, std::vector<Step>>> cases = {
        {"Exit asks even without work", {{Step::Exit, false, true, true, true}}},
        {"Exit answered No keeps the window", {{Step::Exit, true, false, true, false}}},
        {"the close after a Yes to Exit asks nothing",
         {{Step::Exit, true, true, true, true}, {Step::Close, true, false, false, true}}},
        {"only that close: the next one asks again",
         {{Step::Exit, true, true, true, true},
          {Step::Close, true, false, false, true},
          {Step::Close, true, false, true, false}}},
        {"a refused Exit does not let the close through",
         {{Step::Exit, true, false, true, false}, {Step::Close, true, false, true, false}}},
        {"the close box without work closes at once", {{Step::Close, false, false, false, true}}},
        {"the close box with work asks", {{Step::Close, true, true, true, true}}},
    };
    for (const auto& [name, steps] : cases) {
        SCOPED_TRACE(name);
        ScriptedDialogs dialogs;
        bool workLost = false, answer = false;
        // answer and workLost are captured by reference, so each step's assignments reach the same
        // question object. That lets a later step see state left by an earlier Exit, as the "only
        // that close" case needs.
        dialogs.answer = [&](const std::string&) { return answer; };
        ExitQuestion question(dialogs, "Exit Trelo?", [&] { return workLost; });
        for (const Step& step : steps) {
            workLost = step.workLost;
            answer = step.answer;
            // Cleared so that each step's expectation covers its own call only.
            dialogs.destructive.clear();
            const bool closes =
                step.kind == Step::Exit ? question.confirmExit() : question.mayClose();
            EXPECT_EQ(closes, step.closes);
            EXPECT_EQ(dialogs.destructive, step.asked ? std::vector<std::string>{"Exit Trelo?"}
                                                      : std::vector<std::string>{});
        }
    }
}

}  // namespace
