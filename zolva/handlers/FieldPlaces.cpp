/*
 * Records, after a load, the file line that filled each field and the text it put there. A field
 * is named with that line only while it still holds that text, so messages about loaded values
 * point back into the file.
 */
#include "zolva/handlers/FieldPlaces.h"

#include <algorithm>

#include "platform/FileNames.h"

namespace zolva {

void FieldPlaces::loaded(const ProblemFields& fields, const ProblemText& problem,
                         const std::string& fileName)
{
    // A new load drops every earlier place, even for fields that this problem gives no line.
    places_.clear();
    const auto add = [&](const Field& field, int line) {
        // A field whose line is not positive gets no place.
        if (line > 0)
            places_.push_back({&field, fileLineName(fileName, line), field.text()});
    };
    const ProblemTextLines lines = problemTextLines(problem);
    add(fields.function, lines.function);
    for (std::size_t j = 0; j < fields.conditions.size(); ++j)
        add(*fields.conditions[j], lines.conditions[j]);
    for (std::size_t row = 0; row < fields.upper.size(); ++row) {
        // An unknown's upper and lower bound share that unknown's line.
        add(*fields.upper[row], lines.bounds[row]);
        add(*fields.lower[row], lines.bounds[row]);
    }
    for (std::size_t k = 0; k < fields.constraints.size(); ++k) {
        add(fields.constraints[k].formula, lines.constraints[k]);
        add(fields.constraints[k].rightHand, lines.constraints[k]);
    }
}

std::string FieldPlaces::named(const Field& field, const std::string& caption) const
{
    const auto from = std::find_if(places_.begin(), places_.end(), [&](const Place& p) {
        return p.field == &field && p.text == field.text();
    });
    // Either the field got no place, or its text differs from what was loaded (it was typed over),
    // so the caption is used bare.
    if (from == places_.end())
        return caption;
    // A caption that ends in a remark in brackets takes the place inside them.
    if (!caption.empty() && caption.back() == ')')
        return caption.substr(0, caption.size() - 1) + ", " + from->place + ")";
    return caption + " (" + from->place + ")";
}

}  // namespace zolva
