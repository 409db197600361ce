/*
 * Finds where in a formula a fault of a given kind arises, reading it through readFormula so that
 * tokens, instructions and depths agree with evaluation. faultKindOf names a floating-point
 * fault's kind by its dynamic type. faultPlace places an unmatched ")" directly, for Flagged
 * prefers a spot that errs whatever the values, and otherwise gathers the columns of every
 * operation that may raise the kind. placeLines turns a place into message text.
 */
#include "zolva/expression/FaultPlaces.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "platform/AsciiCase.h"
#include "zolva/expression/FaultAfterMessages.h"
#include "zolva/expression/FormulaReading.h"
#include "zolva/expression/Functions.h"

namespace zolva {

namespace {

using program::Op;

// The token "@" is shown as "-"; any other text is quoted as it stands.
std::string quotedToken(const std::string& text)
{
    return '"' + (text == "@" ? std::string("-") : text) + '"';
}

// The spots that find an error whatever the values: the first operator short of values or number
// that does not convert, in the order of the formula.
std::optional<FaultPlace> certainSpot(const FormulaReading& r)
{
    // Slots with no instruction, or that the program never reaches (depth -1), are passed over.
    for (int t = 1; t <= r.tokens.count(); ++t) {
        const std::optional<program::Instruction>& in = r.instructions[t];
        if (!in || r.depths[t] < 0)
            continue;
        const std::string& text = r.tokens.texts[t];
        // Only "*", "/" and "^" count as short of values here, at a depth below 2; the first such
        // operator or bad number in the formula's order is the spot.
        if ((in->op == Op::Times || in->op == Op::Divide || in->op == Op::Power) && r.depths[t] < 2)
            return FaultPlace{{r.tokens.columns[t]},
                              quotedToken(text) + " finds fewer than two values to work on",
                              true};
        if (in->op == Op::BadNumber)
            return FaultPlace{{r.tokens.columns[t]}, quotedToken(text) + " is not a number", true};
    }
    return std::nullopt;
}

// Whether token t is a power, the exponent operator between two values, or one of `functions`.
struct Candidates {
    bool powers;  // "^" and the exponent operator e
    bool times;
    bool divides;
    std::vector<std::string_view> functions;
    const char* what;
};

// Whether token t is one of the operations of `c`.
bool mayFault(const FormulaReading& r, int t, const Candidates& c)
{
    const std::optional<program::Instruction>& in = r.instructions[t];
    if (!in || r.depths[t] < 0)
        return false;
    // An operator meeting fewer than two values is left to certainSpot; functions count at any
    // depth the program reaches.
    const bool twoValues = r.depths[t] >= 2;
    if (c.powers && (in->op == Op::Power || in->op == Op::E) && twoValues)
        return true;
    if (((c.times && in->op == Op::Times) || (c.divides && in->op == Op::Divide)) && twoValues)
        return true;
    if (in->op != Op::Function)
        return false;
    // Function names match without regard to ASCII case, against the lower-case names of `c`.
    const std::string name = lowerAscii(r.tokens.texts[t]);
    for (const std::string_view f : c.functions)
        if (name == f)
            return true;
    return false;
}

Candidates candidatesOf(FaultKind kind)
{
    // Each kind lists the operations that can raise it; Flagged lists the division and the
    // logarithms, the errors the evaluator flags itself. Unmatched never gets here, so the default
    // serves OtherFloat.
    switch (kind) {
    case FaultKind::Flagged:
        return {false,
                false,
                true,
                {"ln", "log"},
                "a division by zero or the logarithm of a negative value, at some values of "
                "the unknowns"};
    case FaultKind::InvalidOperation:
        return {true,
                false,
                false,
                {"asin", "acos"},
                "a negative value to a power that is not whole, or asin or acos of a value "
                "beyond -1 to 1, at some values of the unknowns"};
    case FaultKind::DivisionByZero:
        return {true,
                false,
                false,
                {"ln", "log"},
                "0 to a negative power, or the logarithm of 0, at some values of the unknowns"};
    case FaultKind::Overflow:
        return {true,
                true,
                false,
                {"exp", "sinh", "cosh", "tanh"},
                "a result too large, at some values of the unknowns"};
    default:
        return {true,
                true,
                false,
                {"exp", "sinh", "cosh", "tanh", "asin", "acos", "ln", "log"},
                "a fault at some values of the unknowns"};
    }
}

// "columns 2, 5 and 9"; past ListedPlaces columns, the first of them and how many more.
std::string columnsText(const std::vector<int>& columns)
{
    // Twelve columns give the first ten and " and 2 more"; columns 2, 5 and 9 give "columns 2, 5
    // and 9", the " and " going before the last listed only when nothing more follows.
    const std::size_t listed = std::min(columns.size(), ListedPlaces);
    const std::size_t more = columns.size() - listed;
    std::string text = columns.size() == 1 ? "column " : "columns ";
    for (std::size_t i = 0; i < listed; ++i)
        text += (i == 0                         ? ""
                 : i + 1 == listed && more == 0 ? " and "
                                                : ", ") +
                std::to_string(columns[i]);
    if (more > 0)
        text += " and " + std::to_string(more) + " more";
    return text;
}

}  // namespace

FaultKind faultKindOf(const FloatError& fault)
{
    // Checked first: a FaultAfterMessages is a FloatError of none of the kinds below, and reports
    // the kind of the fault it wraps.
    if (const auto* after = dynamic_cast<const FaultAfterMessages*>(&fault))
        return after->kind();
    if (dynamic_cast<const InvalidOperation*>(&fault))
        return FaultKind::InvalidOperation;
    if (dynamic_cast<const DivisionByZero*>(&fault))
        return FaultKind::DivisionByZero;
    if (dynamic_cast<const FloatOverflow*>(&fault))
        return FaultKind::Overflow;
    return FaultKind::OtherFloat;
}

std::optional<FaultPlace> faultPlace(const std::string& formula, FaultKind kind)
{
    const FormulaReading r = readFormula(formula);
    // The unmatched case needs the conversion to fail; a formula that converts has no such spot.
    if (kind == FaultKind::Unmatched) {
        if (r.order)
            return std::nullopt;
        return FaultPlace{
            {r.tokens.columns[r.unmatched]}, "\")\" has no \"(\" before it to close", true};
    }
    // Without an RPN order there are no depths, so no other kind can be placed.
    if (!r.order)
        return std::nullopt;
    // For Flagged, a spot that errs whatever the values is preferred over operations that only
    // may.
    if (kind == FaultKind::Flagged)
        if (std::optional<FaultPlace> certain = certainSpot(r))
            return certain;
    const Candidates c = candidatesOf(kind);
    FaultPlace place{{}, c.what, false};
    for (int t = 1; t <= r.tokens.count(); ++t)
        if (mayFault(r, t, c))
            place.columns.push_back(r.tokens.columns[t]);
    if (place.columns.empty())
        return std::nullopt;
    // With several candidates the message says the fault is at one of them.
    if (place.columns.size() > 1)
        place.what = "one of the places marked: " + place.what;
    return place;
}

std::string placeLines(const std::string& name, const std::string& formula, const FaultPlace& place)
{
    std::string marks;
    const std::size_t listed = std::min(place.columns.size(), ListedPlaces);
    for (const int column : std::span(place.columns).first(listed)) {
        // Blanks pad up to the column before each mark; with columns ascending, columns 3 and 7
        // give "  ^   ^".
        marks.resize(static_cast<std::size_t>(column) - 1, ' ');
        marks += '^';
    }
    return name + ", " + columnsText(place.columns) + ": " + place.what + "\n  " + formula +
           "\n  " + marks;
}

}  // namespace zolva
