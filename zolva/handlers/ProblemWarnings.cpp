/*
 * Collects the formula warnings for both windows and adds the place of a fault to evaluation
 * errors. problemWarnings and equationWarnings both go through formulasWarnings. It adds each
 * formula's general warnings and two checks on unknown letters: letters inside names in the
 * function, and unknowns used only by a constraint. runFormulas names a run's formulas in compile
 * order, and placedMessage, placedMessages and rethrowWithPlace use those names to say where an
 * error arises.
 */
#include "zolva/handlers/ProblemWarnings.h"

#include <algorithm>
#include <array>

#include "platform/AsciiCase.h"
#include "zolva/expression/Evaluation.h"
#include "zolva/expression/FaultAfterMessages.h"
#include "zolva/expression/FormulaError.h"
#include "zolva/expression/FormulaWarnings.h"
#include "zolva/expression/UnknownLetters.h"
#include "zolva/expression/Unknowns.h"

namespace zolva {

namespace {

void addWarnings(std::vector<std::string>& warnings, const std::string& name,
                 const std::string& formula)
{
    const std::string prefix = name + ": ";
    for (const std::string& warning : formulaWarnings(formula))
        warnings.push_back(prefix + warning);
}

std::string letterInNameWarning(const UnknownLetter& letter)
{
    const std::string name = shownLetter(letter.row);
    // The letter is lower-cased because it sits inside the token, e.g. the x of "exp" at its
    // column.
    return "Function: the " + std::string(1, lowerAscii(name[0])) + " of \"" + letter.token +
           "\" at column " + std::to_string(letter.column) + " makes " + name +
           " an unknown, though the function does not use " + name + ": " + name +
           " is searched between its bounds and shown, but changes nothing";
}

// A letter of an unknown inside a name of the function (the x of exp) makes that unknown one of
// the function's unknowns, searched and shown, though the function's value does not depend on it.
void addLettersInNames(std::vector<std::string>& warnings, const std::string& function)
{
    const std::vector<UnknownLetter> letters = unknownLetters(function);
    // By row (1 = X ... 5 = V): read as the unknown somewhere, or warned about already.
    std::array<bool, 6> skip{};
    // The first pass marks every row that is read as an unknown anywhere, so an earlier
    // letter-in-name is not warned about when the same unknown is really used later. Index 0 is
    // unused.
    for (const UnknownLetter& letter : letters)
        skip[static_cast<std::size_t>(letter.row)] =
            skip[static_cast<std::size_t>(letter.row)] || letter.readAsUnknown();
    // Setting skipped after the first warning means each row is warned about at most once.
    for (const UnknownLetter& letter : letters) {
        bool& skipped = skip[static_cast<std::size_t>(letter.row)];
        if (skipped)
            continue;
        skipped = true;
        warnings.push_back(letterInNameWarning(letter));
    }
}

// "X, Z", or "none": the function's unknowns.
std::string unknownsText(const UnknownsList& unknowns)
{
    std::string text;
    // The count comes from unknownsCount, not from the list's size.
    for (int i = 0; i < unknownsCount(unknowns); ++i)
        text += (i == 0 ? "" : ", ") + shownLetter(unknowns[i]);
    return text.empty() ? "none" : text;
}

std::string constraintOnlyWarning(const std::string& name, const UnknownLetter& letter,
                                  const UnknownsList& unknowns)
{
    return name + ": " + shownLetter(letter.row) + " at column " + std::to_string(letter.column) +
           " is not in the function, so it is not searched: it stands for 0 here, and the bounds "
           "follow the function's unknowns (" +
           unknownsText(unknowns) + ")";
}

// An unknown of a constraint that the function does not use is not one of the run's unknowns: it
// is not searched, stands for 0, and has no bounds of its own.
void addConstraintOnlyUnknowns(std::vector<std::string>& warnings, const std::string& name,
                               const std::string& constraint, const std::string& function)
{
    const UnknownsList unknowns = unknownsOf(function);
    std::vector<int> warned;
    for (const UnknownLetter& letter : unknownLetters(constraint)) {
        // Skips letters that are not read as unknowns, rows the function already has, and rows
        // already warned about for this constraint.
        if (!letter.readAsUnknown() ||
            std::find(unknowns.begin(), unknowns.end(), letter.row) != unknowns.end() ||
            std::find(warned.begin(), warned.end(), letter.row) != warned.end())
            continue;
        warned.push_back(letter.row);
        warnings.push_back(constraintOnlyWarning(name, letter, unknowns));
    }
}

// The function's warnings, then those of each constraint given.
std::vector<std::string>
formulasWarnings(const std::string& function,
                 const std::vector<std::pair<int, std::string>>& constraints)
{
    std::vector<std::string> warnings;
    addWarnings(warnings, "Function", function);
    addLettersInNames(warnings, function);
    for (const auto& [k, formula] : constraints) {
        const std::string name = "Constraint " + std::to_string(k);
        addWarnings(warnings, name, formula);
        addConstraintOnlyUnknowns(warnings, name, formula, function);
    }
    return warnings;
}

}  // namespace

std::vector<std::string> problemWarnings(const DisplayElements& elements)
{
    std::vector<std::pair<int, std::string>> constraints;
    // Only ticked constraints are checked here, while the formula window checks both of its
    // constraints regardless.
    if (elements.CBCnstrnt1.checked())
        constraints.emplace_back(1, elements.EditCnst1Eqn.text());
    if (elements.CBCnstrnt2.checked())
        constraints.emplace_back(2, elements.EditCnst2Eqn.text());
    std::vector<std::string> warnings = formulasWarnings(elements.EditFunctEqn.text(), constraints);
    // A 0 ends the used rows of the list. Row 1 (X) maps to index 0 of the bound fields, so row -
    // 1 is the index.
    for (const int row : unknownsOf(elements.EditFunctEqn.text())) {
        if (row == 0)
            break;
        const std::string letter = shownLetter(row);
        addWarnings(warnings, "Max " + letter, elements.EditMaxVal[row - 1]->text());
        addWarnings(warnings, "Min " + letter, elements.EditMinVal[row - 1]->text());
    }
    return warnings;
}

std::vector<std::string> equationWarnings(const EquationElements& equation)
{
    return formulasWarnings(equation.EditFunctEqn.text(),
                            {{1, equation.EditCnst1Eqn.text()}, {2, equation.EditCnst2Eqn.text()}});
}

NamedFormulas runFormulas(const Problem& problem)
{
    // The function comes first, then the used constraints in the order 1, 2.
    NamedFormulas formulas{{problem.names.function, problem.function}};
    for (int k = 0; k < 2; ++k)
        if (problem.constraints[k].used)
            formulas.emplace_back(problem.names.constraints[k], problem.constraints[k].formula);
    return formulas;
}

std::string placedMessage(const std::string& message, FaultKind kind, const NamedFormulas& formulas)
{
    std::string candidates;
    // The first certain place returns at once with that formula alone. Uncertain places pile up,
    // e.g. two formulas that might each fault add both place blocks.
    for (const auto& [name, formula] : formulas)
        if (const std::optional<FaultPlace> place = faultPlace(formula, kind)) {
            if (place->certain)
                return message + '\n' + placeLines(name, formula, *place);
            candidates += '\n' + placeLines(name, formula, *place);
        }
    return message + candidates;
}

std::vector<std::string> placedMessages(std::vector<std::string> messages,
                                        const NamedFormulas& formulas)
{
    for (std::string& message : messages)
        if (message == FormulaWarning)
            message = placedMessage(message, FaultKind::Flagged, formulas);
    return messages;
}

void rethrowWithPlace(const NamedFormulas& formulas)
{
    // A bare throw rethrows the exception being handled, so this must run inside a catch block.
    // Types not caught below leave unchanged.
    try {
        throw;
    } catch (const FaultAfterMessages& fault) {
        // The fault itself is passed back in so that its other data is kept, while the message and
        // the earlier messages get places.
        throw FaultAfterMessages(fault, placedMessage(fault.what(), fault.kind(), formulas),
                                 placedMessages(fault.messages(), formulas));
    } catch (const FloatError& fault) {
        throw FloatError(placedMessage(fault.what(), faultKindOf(fault), formulas));
    } catch (const FormulaError& error) {
        // An unmatched ")" is placed as FaultKind::Unmatched.
        throw FormulaError(placedMessage(error.what(), FaultKind::Unmatched, formulas));
    }
}

}  // namespace zolva
