#pragma once
// Runs a formula through StdToRPlshN and both evaluators, ComputRPolN and CompiledFormula, and
// checks that they agree to the last bit, in flag, messages and faults.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/Errors.h"
#include "shared/Logic/MemoryElements.h"
#include "zolva/expression/CompiledFormula.h"
#include "zolva/expression/Equation.h"

namespace zolva {

struct Outcome {
    Extended value = 0;
    bool flag = false;
    std::vector<std::string> messages;
    std::string fault;  // the fault's class and message, empty without a fault
};

inline bool sameBits(Extended a, Extended b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

struct Arguments {
    int nofUkw = 0;
    UnknownsList unknowns{};
    ValuesList values{};
    bool flagOnEntry = false;
};

// X, Y and Z bound to x, y and z; U and V unbound.
inline Arguments xyz(Extended x, Extended y = 0, Extended z = 0)
{
    return {3, {1, 2, 3, 0, 0}, {x, y, z, 0, 0}, false};
}

template <typename Evaluation>
Outcome outcomeOf(const Arguments& args, Evaluation evaluation)
{
    Outcome outcome;
    outcome.value = -12345;  // stays when a fault leaves the result unwritten
    outcome.flag = args.flagOnEntry;
    ScriptedDialogs messages;
    try {
        evaluation(outcome.value, outcome.flag, messages);
    } catch (const FloatError& fault) {
        outcome.fault = std::string(typeid(fault).name()) + ": " + fault.what();
    }
    outcome.messages = messages.messages;
    return outcome;
}

inline Outcome evaluateBoth(const TokenList& rpn, const Arguments& args)
{
    const Outcome plain = outcomeOf(args, [&](Extended& result, bool& flag, UserDialogs& m) {
        ComputRPolN(rpn, args.nofUkw, args.unknowns, args.values, result, flag, m);
    });
    const CompiledFormula compiled(rpn);
    for (int round = 0; round < 2; ++round) {  // the same on every evaluation
        const Outcome fast = outcomeOf(args, [&](Extended& result, bool& flag, UserDialogs& m) {
            result = compiled.evaluate(args.nofUkw, args.unknowns, args.values, flag, m);
        });
        EXPECT_TRUE(sameBits(fast.value, plain.value)) << fast.value << " vs " << plain.value;
        EXPECT_EQ(fast.flag, plain.flag);
        EXPECT_EQ(fast.messages, plain.messages);
        EXPECT_EQ(fast.fault, plain.fault);
    }
    return plain;
}

inline Outcome evaluateFormula(const std::string& formula, const Arguments& args)
{
    std::string rpnText;
    TokenList rpn;
    StdToRPlshN(formula, rpnText, rpn);
    return evaluateBoth(rpn, args);
}

}  // namespace zolva
