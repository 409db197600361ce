#pragma once
// Runs a formula through StdToRPlshN and both evaluators, ComputRPolN and CompiledFormula, and
// checks that they agree to the last bit, in fault, messages and floating-point faults.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/Errors.h"
#include "zolva/expression/CompiledFormula.h"
#include "zolva/expression/Equation.h"
#include "zolva/expression/FaultAfterMessages.h"

namespace zolva {

struct Outcome {
    Extended value = 0;
    bool flag = false;  // the evaluation found an error
    std::vector<std::string> messages;
    std::string fault;  // the floating-point fault's class and message, empty without one
};

inline bool sameBits(Extended a, Extended b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

struct Arguments {
    int nofUkw = 0;
    UnknownsList unknowns{};
    ValuesList values{};
};

// X, Y and Z bound to x, y and z; U and V unbound.
inline Arguments xyz(Extended x, Extended y = 0, Extended z = 0)
{
    return {3, {1, 2, 3, 0, 0}, {x, y, z, 0, 0}};
}

template <typename Evaluate>
Outcome outcomeOf(Evaluate evaluate)
{
    Outcome outcome;
    outcome.value = -12345;  // stays when a fault leaves no result
    try {
        const Evaluation evaluation = evaluate();
        outcome.value = evaluation.value;
        outcome.flag = evaluation.faulty();
        if (evaluation.fault)
            outcome.messages = evaluation.fault->messages;
    } catch (const FaultAfterMessages& fault) {
        outcome.flag = true;  // the messages tell of errors found before the fault
        outcome.messages = fault.messages();
        outcome.fault = std::string(typeid(fault).name()) + ": " + fault.what();
    } catch (const FloatError& fault) {
        outcome.fault = std::string(typeid(fault).name()) + ": " + fault.what();
    }
    return outcome;
}

inline Outcome evaluateBoth(const TokenList& rpn, const Arguments& args)
{
    const Outcome plain =
        outcomeOf([&] { return ComputRPolN(rpn, args.nofUkw, args.unknowns, args.values); });
    const CompiledFormula compiled(rpn);
    for (int round = 0; round < 2; ++round) {  // the same on every evaluation
        const Outcome fast =
            outcomeOf([&] { return compiled.evaluate(args.nofUkw, args.unknowns, args.values); });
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
