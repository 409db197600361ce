/*
 * Runs the two expression modes of the batch program. runRpnMode converts one formula and prints
 * its RPN text. runEvalMode first reads the "--x V" ... "--v V" bindings, then packs the given
 * ones in row order and evaluates the formula's tokens with them. Every failure is printed to
 * `err` with its position in the formula and returns status 1; bad arguments throw UsageError.
 */
#include "zolva/batch/ExpressionModes.h"

#include <ostream>

#include "platform/CommandLine.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "zolva/expression/CompiledFormula.h"
#include "zolva/expression/Equation.h"
#include "zolva/expression/FaultAfterMessages.h"
#include "zolva/expression/FormulaWarnings.h"
#include "zolva/expression/Unknowns.h"
#include "zolva/handlers/ProblemWarnings.h"

namespace zolva {

namespace {

// The unknowns given as "--x V" ... "--v V", by row number (X = 1 ... V = 5) at index row - 1.
struct Bindings {
    // given marks which values were supplied; value is read only where given is true.
    bool given[5] = {};
    Extended value[5] = {};
};

// The row number of an option "--x" ... "--v"; 0 for any other text.
int optionRow(const std::string& option)
{
    // Only a lowercase letter counts: "--X" fails the comparison with its lowercase form and gives
    // 0, and unknownRow gives 0 for a letter that names no unknown.
    return option.size() == 3 && option.starts_with("--") && option[2] == lowerAscii(option[2])
               ? unknownRow(option[2])
               : 0;
}

Bindings readBindings(const std::vector<std::string>& args, std::size_t from)
{
    Bindings bindings;
    // Options come in option-value pairs; a repeated option keeps its last value.
    for (std::size_t i = from; i < args.size(); i += 2) {
        const int row = optionRow(args[i]) - 1;
        // A row of -1 comes from an unrecognised option; an option at the very end has no value.
        if (row < 0 || i + 1 >= args.size())
            throw UsageError("unknown option or missing value: " + args[i]);
        try {
            bindings.value[row] = textToExtended(args[i + 1]);
        } catch (const ConversionError&) {
            throw UsageError("not a number: " + args[i + 1]);
        }
        bindings.given[row] = true;
    }
    return bindings;
}

// The evaluator's messages, one line each, as the message boxes would show them one by one.
void printMessages(const std::vector<std::string>& messages, std::ostream& err)
{
    for (const std::string& message : messages)
        err << message << '\n';
}

// The formula as messages name it when they mark where an error arises.
NamedFormulas named(const std::string& formula)
{
    return {{"Formula", formula}};
}

void printWarnings(const std::string& formula, std::ostream& err)
{
    for (const std::string& warning : formulaWarnings(formula))
        err << "warning: " << warning << '\n';
}

}  // namespace

int runRpnMode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 1)
        throw UsageError("--rpn takes one formula");
    printWarnings(args[0], err);
    std::string rpnText;
    TokenList tokens;
    try {
        StdToRPlshN(args[0], rpnText, tokens);
    } catch (const PlatformError& error) {
        err << placedMessage(error.what(), FaultKind::Unmatched, named(args[0])) << '\n';
        return 1;
    }
    out << rpnText << '\n';
    return 0;
}

int runEvalMode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty())
        throw UsageError("--eval takes a formula");
    const Bindings bindings = readBindings(args, 1);
    printWarnings(args[0], err);

    UnknownsList unknowns{};
    ValuesList values{};
    int nofUkw = 0;
    // The given unknowns fill the first nofUkw slots in row order: "--u 4 --y 2" gives unknowns
    // {2, 4} with values {2, 4} and nofUkw = 2.
    for (int row = 0; row < 5; ++row)
        if (bindings.given[row]) {
            unknowns[nofUkw] = row + 1;
            values[nofUkw] = bindings.value[row];
            ++nofUkw;
        }

    Evaluation value;
    try {
        std::string rpnText;
        TokenList tokens;
        StdToRPlshN(args[0], rpnText, tokens);
        value = ComputRPolN(tokens, nofUkw, unknowns, values);
    } catch (const FaultAfterMessages& fault) {
        // The messages collected before the fault are printed first, then the fault itself.
        printMessages(placedMessages(fault.messages(), named(args[0])), err);
        err << placedMessage(fault.what(), fault.kind(), named(args[0])) << '\n';
        return 1;
    } catch (const FloatError& fault) {
        err << placedMessage(fault.what(), faultKindOf(fault), named(args[0])) << '\n';
        return 1;
    } catch (const PlatformError& error) {
        err << placedMessage(error.what(), FaultKind::Unmatched, named(args[0])) << '\n';
        return 1;
    }
    // A faulty evaluation still prints its messages and its value, then exits with status 1.
    if (value.faulty())
        printMessages(placedMessages(value.fault->messages, named(args[0])), err);
    out << "value=" << exactText(value.value) << '\n';
    return value.faulty() ? 1 : 0;
}

}  // namespace zolva
