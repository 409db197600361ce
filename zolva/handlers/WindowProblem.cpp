#include "zolva/handlers/WindowProblem.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

#include "platform/NumberText.h"
#include "shared/Logic/FieldNumbers.h"
#include "zolva/engine/FieldCaptions.h"
#include "zolva/expression/Equation.h"
#include "zolva/expression/UnknownLetters.h"
#include "zolva/handlers/ConstraintMethodTable.h"
#include "zolva/handlers/ProblemFields.h"
#include "zolva/handlers/ProblemWarnings.h"

namespace zolva {

namespace {

// Reads an integer condition; a value above `limit` becomes the limit, in the field too.
int limitedInteger(Field& field, const std::string& name, int limit)
{
    const int value = fieldToInt(field, name);
    if (value <= limit)
        return value;
    field.setText(intToText(limit));
    return limit;
}

// Reads a probability; a value outside 0..1 becomes the nearest end, in the field too.
Extended probability(Field& field, const std::string& name)
{
    const Extended value = fieldToExtended(field, name);
    if (value > 1) {
        field.setText("1.0");
        return 1;
    }
    if (value < 0) {
        field.setText("0.0");
        return 0;
    }
    return value;
}

RunConditions CndtConfirm(const DisplayElements& e, const FieldPlaces& places)
{
    const auto name = [&](const Field& field, ConditionRow row) {
        return places.named(field, captionOf(row));
    };
    RunConditions c;
    c.NofUkw = limitedInteger(e.EditNofUkw, name(e.EditNofUkw, ConditionRow::NofUkw), UnknownSlots);
    c.NofPop =
        limitedInteger(e.EditNofPop, name(e.EditNofPop, ConditionRow::NofPop), PopulationLimit);
    c.NofGen = limitedInteger(e.EditNofGen, name(e.EditNofGen, ConditionRow::NofGen), GeneLimit);
    c.MaxItr = fieldToInt(e.EditMaxItr, name(e.EditMaxItr, ConditionRow::MaxItr));
    c.PrbCrs = probability(e.EditPrbCrs, name(e.EditPrbCrs, ConditionRow::PrbCrs));
    c.PrbMut = probability(e.EditPrbMut, name(e.EditPrbMut, ConditionRow::PrbMut));
    return c;
}

// How messages name the bound of row `k` (1 to 5) on `side` ("Max " or "Min "), followed by
// `remark`: "Max X", "Max X (3)", with the problem file's line while the field holds the loaded
// text: "Max X (p.txt line 7)", "Max X (3, p.txt line 7)".
std::string boundName(const DisplayElements& e, const FieldPlaces& places, const char* side, int k,
                      const std::string& remark = "")
{
    const std::array<Field*, 5>& fields =
        std::string_view(side) == "Max " ? e.EditMaxVal : e.EditMinVal;
    return places.named(*fields[static_cast<std::size_t>(k - 1)], side + shownLetter(k) + remark);
}

// A bound is a formula without unknowns: any unknown in it stands for 0.
Evaluation boundValue(const std::string& text)
{
    TokenList rpn;
    std::string rpnText;
    StdToRPlshN(text, rpnText, rpn);
    return ComputRPolN(rpn, 0, UnknownsList{}, ValuesList{});
}

void RangConfirm(const DisplayElements& e, const FieldPlaces& places, const ProblemText& texts,
                 UnknownsList unknowns, RunConditions& c)
{
    // After a bound that fails, every later bound of the pass warns again.
    bool failed = false;
    const auto bound = [&](const std::string& text, const std::string& name) {
        const NamedFormulas formula{{name, text}};
        Evaluation value;
        try {
            value = boundValue(text);
        } catch (const PlatformError&) {
            rethrowWithPlace(formula);
        }
        failed = failed || value.faulty();
        if (value.faulty())
            for (const std::string& message : placedMessages(value.fault->messages, formula))
                e.dialogs.showMessage(message);
        else if (failed)
            e.dialogs.showMessage(FormulaWarning);
        return value.value;
    };
    for (int u = 0; u < c.NofUkw; ++u) {
        const int k = unknowns[u];
        if (k < 1 || k > 5)
            continue;
        c.MaxVal[u] = bound(texts.upper[k - 1], boundName(e, places, "Max ", k));
        c.MinVal[u] = bound(texts.lower[k - 1], boundName(e, places, "Min ", k));
    }
}

bool isBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

std::string emptyBoundText(const std::string& field, const std::string& unknown)
{
    return field + " is empty: the function uses " + unknown +
           ", so it needs both bounds, Max and Min.";
}

// The message for the first unknown that the function reads whose bound field is blank: such a
// bound would fix the unknown at 0. An unknown whose letter stands only inside a name (the x of
// exp) changes nothing, so its bounds may stay empty.
std::optional<std::string> emptyBoundMessage(const DisplayElements& e, const FieldPlaces& places,
                                             const ProblemText& texts)
{
    for (const UnknownLetter& letter : unknownLetters(texts.function)) {
        if (!letter.readAsUnknown())
            continue;
        const int k = letter.row;
        const std::string unknown = shownLetter(k);
        for (const auto& [text, side] :
             {std::pair{&texts.upper[k - 1], "Max "}, std::pair{&texts.lower[k - 1], "Min "}})
            if (isBlank(*text))
                return emptyBoundText(boundName(e, places, side, k), unknown);
    }
    return std::nullopt;
}

std::string unknownInBoundText(const std::string& field, const std::string& bound,
                               const UnknownLetter& letter)
{
    return field + ", column " + std::to_string(letter.column) + ": the bound \"" + bound +
           "\" uses the unknown " + letter.token +
           ", which has no value there (it would count as 0): a bound is a number or a formula of "
           "numbers.";
}

// The message for the first bound of an unknown in use that names an unknown: a bound is
// evaluated before any unknown has a value, so the unknown would count as 0.
std::optional<std::string> unknownInBoundMessage(const DisplayElements& e,
                                                 const FieldPlaces& places,
                                                 const ProblemText& texts,
                                                 const UnknownsList& unknowns)
{
    for (const int k : unknowns) {
        if (k < 1 || k > 5)
            break;
        for (const auto& [text, side] :
             {std::pair{&texts.upper[k - 1], "Max "}, std::pair{&texts.lower[k - 1], "Min "}})
            for (const UnknownLetter& letter : unknownLetters(*text))
                if (letter.readAsUnknown())
                    return unknownInBoundText(boundName(e, places, side, k), *text, letter);
    }
    return std::nullopt;
}

// The message for the first unknown in use whose lower bound lies above its upper bound.
std::optional<std::string> crossedBoundsMessage(const DisplayElements& e, const FieldPlaces& places,
                                                const ProblemText& texts,
                                                const UnknownsList& unknowns,
                                                const RunConditions& c)
{
    int crossed = 0;  // the row of the first such unknown
    for (int u = 0; u < c.NofUkw && crossed == 0; ++u)
        if (unknowns[u] >= 1 && unknowns[u] <= 5 && c.MinVal[u] > c.MaxVal[u])
            crossed = unknowns[u];
    if (crossed == 0)
        return std::nullopt;
    const std::string letter = shownLetter(crossed);
    return boundName(e, places, "Min ", crossed, " (" + texts.lower[crossed - 1] + ")") +
           " is above " +
           boundName(e, places, "Max ", crossed, " (" + texts.upper[crossed - 1] + ")") +
           ": Min must be at most Max.";
}

}  // namespace

UnknownsList FunctnCnfrm(const DisplayElements& elements)
{
    const UnknownsList unknowns = unknownsOf(elements.EditFunctEqn.text());
    elements.EditNofUkw.setText(intToText(unknownsCount(unknowns)));
    return unknowns;
}

ConstraintMethod SelectedMethod(const RadioGroup& group)
{
    return methodOfItem(group.itemIndex());
}

bool functionIsEmpty(const DisplayElements& elements)
{
    return isBlank(elements.EditFunctEqn.text());
}

std::vector<int> unappliedConstraints(const DisplayElements& elements)
{
    std::vector<int> numbers;
    if (SelectedMethod(elements.RGCnstMthd) != ConstraintMethod::None)
        return numbers;
    if (elements.CBCnstrnt1.checked())
        numbers.push_back(1);
    if (elements.CBCnstrnt2.checked())
        numbers.push_back(2);
    return numbers;
}

std::string constraintsSubject(const std::vector<int>& numbers)
{
    if (numbers.size() == 1)
        return "Constraint " + std::to_string(numbers[0]) + " is";
    std::string subject = "Constraints ";
    for (std::size_t i = 0; i < numbers.size(); ++i)
        subject += (i == 0                    ? ""
                    : i + 1 == numbers.size() ? " and "
                                              : ", ") +
                   std::to_string(numbers[i]);
    return subject + " are";
}

std::optional<Problem> readWindowProblem(const DisplayElements& e, const FieldPlaces& places)
{
    Problem p;
    p.unknowns = FunctnCnfrm(e);
    p.conditions = CndtConfirm(e, places);
    const RunConditions& c = p.conditions;
    for (const auto& [value, field, name] :
         {std::tuple{c.NofPop, &e.EditNofPop, "Number of Population"},
          std::tuple{c.NofGen, &e.EditNofGen, "Number of Genes"},
          std::tuple{c.MaxItr, &e.EditMaxItr, "Maximum Generation"}}) {
        if (value < 1) {
            e.dialogs.showMessage(places.named(*field, name) + " must be at least 1.");
            return std::nullopt;
        }
    }
    const ProblemText texts = problemTexts(problemFields(e));
    if (const std::optional<std::string> empty = emptyBoundMessage(e, places, texts)) {
        e.dialogs.showMessage(*empty);
        return std::nullopt;
    }
    if (const std::optional<std::string> named =
            unknownInBoundMessage(e, places, texts, p.unknowns)) {
        e.dialogs.showMessage(*named);
        return std::nullopt;
    }
    RangConfirm(e, places, texts, p.unknowns, p.conditions);
    if (const std::optional<std::string> crossed =
            crossedBoundsMessage(e, places, texts, p.unknowns, p.conditions)) {
        e.dialogs.showMessage(*crossed);
        return std::nullopt;
    }
    p.function = texts.function;
    p.constraints = texts.constraints;
    p.method = SelectedMethod(e.RGCnstMthd);
    p.continueRun = e.CBContinue.checked();
    p.refine = e.CBRefine.checked();
    p.robust = e.CBRobust.checked();
    p.names.function = places.named(e.EditFunctEqn, p.names.function);
    const std::array<Field*, 2> formulas{&e.EditCnst1Eqn, &e.EditCnst2Eqn};
    const std::array<Field*, 2> rightHands{&e.EditCnst1RHV, &e.EditCnst2RHV};
    for (std::size_t k = 0; k < 2; ++k) {
        p.names.constraints[k] = places.named(*formulas[k], p.names.constraints[k]);
        p.names.rightHands[k] = places.named(*rightHands[k], p.names.rightHands[k]);
    }
    return p;
}

}  // namespace zolva
