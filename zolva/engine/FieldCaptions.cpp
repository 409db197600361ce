/*
 * Turns window labels into one-line captions and builds the right-hand captions that conversion
 * errors name.
 */
#include "zolva/engine/FieldCaptions.h"

namespace zolva {

std::string captionOf(std::string_view label)
{
    std::string caption;
    for (const char c : label) {
        // Carriage returns count as blanks and runs collapse, so "Probability of \rCrossover"
        // gives "Probability of Crossover".
        const bool blank = c == '\r' || c == ' ';
        if (blank && (caption.empty() || caption.back() == ' '))
            continue;
        caption += blank ? ' ' : c;
    }
    if (!caption.empty() && caption.back() == ' ')
        caption.pop_back();
    return caption;
}

std::string captionOf(ConditionRow row)
{
    return captionOf(ConditionLabels[static_cast<std::size_t>(row)]);
}

std::string rightHandCaption(int k)
{
    return "Constraint " + std::to_string(k) + " (right-hand value)";
}

}  // namespace zolva
