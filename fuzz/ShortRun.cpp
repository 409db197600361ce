#include "fuzz/ShortRun.h"

#include "platform/Errors.h"
#include "platform/NumberText.h"

namespace fuzz {

void capCount(Field& field, std::int32_t most)
{
    try {
        if (textToInt(field.text()) > most)
            field.setText(intToText(most));
    } catch (const ConversionError&) {
        // Not a whole number: the program refuses it itself.
    }
}

}  // namespace fuzz
