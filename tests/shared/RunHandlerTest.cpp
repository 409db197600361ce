/*
 * Checks runHandler. A handler that throws nothing must give true and no message; anything thrown
 * must give false and exactly one message. That message is FileError's own text, a fixed memory
 * message for bad_alloc, or a fixed prefix followed by what() for other std exceptions.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "shared/Logic/Elements.h"
#include "shared/Logic/MemoryElements.h"

namespace {

// Whatever a handler raises becomes one message and a false result: the window goes on.
TEST(RunHandler, EveryFaultBecomesAMessage)
{
    const struct {
        // Captureless lambdas convert to this plain function pointer.
        void (*handler)();
        const char* message;
    } cases[] = {
        {[] {}, nullptr},
        {[] { throw FileError("Cannot read file \"a\""); }, "Cannot read file \"a\""},
        {[] { throw std::bad_alloc(); }, "Not enough memory: the command was stopped"},
        {[] { throw std::length_error("vector"); },
         "The command was stopped by an unexpected error: vector"},
    };
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        EXPECT_EQ(runHandler(dialogs, c.handler), c.message == nullptr);
        EXPECT_EQ(dialogs.messages,
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

}  // namespace
