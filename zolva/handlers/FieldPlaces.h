#pragma once
// Where the main window's fields got their texts: the problem file's line of each field a load
// filled, for as long as the field still holds the text loaded into it.
#include <string>
#include <vector>

#include "shared/Logic/Elements.h"
#include "zolva/handlers/ProblemFields.h"

namespace zolva {

class FieldPlaces {
public:
    // Forgets every field's place: after All Clear, or a load that comes from no file.
    void clear() { places_.clear(); }
    // Remembers, for each field of `fields` that holds a text of a problem read from `fileName`,
    // its line of that file and the text it holds now.
    void loaded(const ProblemFields& fields, const ProblemText& problem,
                const std::string& fileName);

    // How a message names `field`: `caption`, with the file's line while the field still holds
    // the loaded text: "Number of Population (p.txt line 2)", "Number of Genes (digits, p.txt
    // line 3)"; a typed text keeps the bare caption.
    std::string named(const Field& field, const std::string& caption) const;

private:
    struct Place {
        const Field* field = nullptr;
        std::string place;  // "p.txt line 2"
        std::string text;
    };
    std::vector<Place> places_;
};

}  // namespace zolva
