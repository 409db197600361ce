#pragma once
// The one table of the constraint methods: the window's radio items, zolva-batch's --method
// words, the history's method column and the help's list all read it.
#include <array>
#include <optional>
#include <string_view>

#include "zolva/engine/EngineTypes.h"

namespace zolva {

struct ConstraintMethodEntry {
    ConstraintMethod method;
    const char* caption;  // the radio item's caption
    const char* batchWord;  // zolva-batch --method
    const char* help;  // what the method does, for the help window
};

// In the order of RGCnstMthd's items: entry i is item i.
inline constexpr std::array<ConstraintMethodEntry, 3> ConstraintMethodTable{{
    {ConstraintMethod::Penalty, "Penalty Function", "penalty",
     "a solution that breaks a constraint keeps its place, but its value of the function is "
     "divided by the square of the amount by which it breaks the constraint and never exceeds the "
     "best value so far, so it never becomes the best solution. A value equal to the right-hand "
     "number counts as allowed."},
    {ConstraintMethod::Discard, "Discard and generate", "discard",
     "a solution that breaks a constraint is replaced by random values within the bounds until it "
     "meets both constraints. After 1000 tries Zolva gives up with \"No feasible solution can be "
     "found\", and says what it tried. Here the formula must lie below the number by at least "
     "1E-15."},
    {ConstraintMethod::Graded, "Graded penalty", "graded",
     "every solution that breaks a constraint ranks below every solution that meets them all, and "
     "among themselves by the sum of the amounts by which they break them."},
}};

constexpr bool itemsInEnumOrder()
{
    for (std::size_t i = 0; i < ConstraintMethodTable.size(); ++i)
        if (static_cast<std::size_t>(ConstraintMethodTable[i].method) != i)
            return false;
    return true;
}
static_assert(itemsInEnumOrder(), "entry i of the table is radio item i");

// The method the window starts with and zolva-batch uses without --method.
inline constexpr ConstraintMethod DefaultConstraintMethod = ConstraintMethod::Discard;

// The --method word and history text for no method.
inline constexpr const char* NoMethodBatchWord = "none";
inline constexpr const char* NoMethodCaption = "None";

// The method of a radio item index; None for -1 or an index outside the table.
constexpr ConstraintMethod methodOfItem(int index)
{
    return index >= 0 && index < static_cast<int>(ConstraintMethodTable.size())
               ? ConstraintMethodTable[static_cast<std::size_t>(index)].method
               : ConstraintMethod::None;
}

// The radio item index of a method; -1 for None.
constexpr int itemOfMethod(ConstraintMethod method)
{
    return static_cast<int>(method);
}

// The method of a --method word; nothing for an unknown word.
constexpr std::optional<ConstraintMethod> methodOfBatchWord(std::string_view word)
{
    if (word == NoMethodBatchWord)
        return ConstraintMethod::None;
    for (const ConstraintMethodEntry& entry : ConstraintMethodTable)
        if (word == entry.batchWord)
            return entry.method;
    return std::nullopt;
}

}  // namespace zolva
