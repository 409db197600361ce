// Zolva's formula engine: the first line of the input is a formula, tokenised, converted to RPN
// and evaluated with each unknown it names bound to a value drawn from the rest of the input. The
// stack machine and the compiled formula must agree to the last bit, in fault, messages and
// floating-point faults; a floating-point fault is the program's FloatError, a formula it cannot
// convert its FormulaError.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>
#include <limits>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/Errors.h"
#include "zolva/expression/CompiledFormula.h"
#include "zolva/expression/Equation.h"
#include "zolva/expression/FaultAfterMessages.h"
#include "zolva/expression/FormulaError.h"
#include "zolva/expression/FormulaWarnings.h"
#include "zolva/expression/Unknowns.h"

namespace {

using zolva::TokenList;

// A bound value as a user could type it: small whole numbers, plain doubles, values at the ends
// of the range, or any finite Extended.
Extended drawValue(FuzzedDataProvider& input)
{
    static constexpr Extended edges[] = {0,        1e-4930L, -1e-4930L, 1e4931L,
                                         -1e4931L, 1e300L,   -1e-300L,  0.5L};
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return input.ConsumeIntegralInRange(-10, 10);
    case 1:
        return input.ConsumeFloatingPoint<double>();
    case 2:
        return input.PickValueInArray(edges);
    default:
        return input.ConsumeFloatingPoint<Extended>();
    }
}

struct Outcome {
    std::uint8_t bits[10] = {};
    bool flag = false;  // the evaluation found an error
    std::vector<std::string> messages;
    std::string fault;  // the floating-point fault's class and message; empty without one

    bool operator==(const Outcome& other) const
    {
        return std::memcmp(bits, other.bits, sizeof bits) == 0 && flag == other.flag &&
               messages == other.messages && fault == other.fault;
    }
};

template <typename Evaluate>
Outcome outcomeOf(Evaluate evaluate)
{
    Outcome outcome;
    Extended value = -12345;  // stays when a fault leaves no result
    try {
        const zolva::Evaluation evaluation = evaluate();
        value = evaluation.value;
        outcome.flag = evaluation.faulty();
        if (evaluation.fault)
            outcome.messages = evaluation.fault->messages;
    } catch (const zolva::FaultAfterMessages& fault) {
        outcome.flag = true;
        outcome.messages = fault.messages();
        outcome.fault = std::string(typeid(fault).name()) + ": " + fault.what();
    } catch (const FloatError& fault) {
        outcome.fault = std::string(typeid(fault).name()) + ": " + fault.what();
    }
    std::memcpy(outcome.bits, &value, sizeof outcome.bits);
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = std::min(text.find('\n'), size);
    const std::string formula(text.substr(0, lineEnd));
    FuzzedDataProvider rest(data + std::min(lineEnd + 1, size), size - std::min(lineEnd + 1, size));

    static_cast<void>(zolva::formulaWarnings(formula));
    std::string rpnText;
    TokenList rpn;
    try {
        zolva::StdToRPlshN(formula, rpnText, rpn);
    } catch (const zolva::FormulaError&) {
        return 0;
    }

    const zolva::UnknownsList unknowns = zolva::unknownsOf(formula);
    const int nofUkw = zolva::unknownsCount(unknowns);
    zolva::ValuesList values{};
    for (int i = 0; i < nofUkw; ++i)
        values[static_cast<std::size_t>(i)] = drawValue(rest);

    const Outcome machine =
        outcomeOf([&] { return zolva::ComputRPolN(rpn, nofUkw, unknowns, values); });
    const zolva::CompiledFormula compiled(rpn);
    const Outcome fast = outcomeOf([&] { return compiled.evaluate(nofUkw, unknowns, values); });
    if (!(machine == fast))
        __builtin_trap();
    return 0;
}
