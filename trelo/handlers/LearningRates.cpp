/*
 * Checks the learning rate and momentum fields before training, returning the message for the
 * first field that fails, or nullopt. The rate is checked before the momentum, so when both are
 * wrong only the rate is named. The caption form forwards to the form that takes the names.
 */
#include "trelo/handlers/LearningRates.h"

#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "trelo/handlers/FieldCaptions.h"

namespace trelo {

namespace {

// A ConversionError becomes nullopt, so a text that does not read as a number gets the same
// refusal as an out-of-range number.
std::optional<Extended> number(const std::string& text)
{
    try {
        return textToExtended(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> refuseRates(const Field& EditRlxParm, const Field& EditAccParm)
{
    return refuseRates(EditRlxParm, captionName(EditRlxParm.caption()), EditAccParm,
                       captionName(EditAccParm.caption()));
}

std::optional<std::string> refuseRates(const Field& EditRlxParm, const std::string& rateName,
                                       const Field& EditAccParm, const std::string& momentumName)
{
    const std::string rate = EditRlxParm.text();
    // The negated comparison refuses a NaN reading too, since every comparison with NaN is false.
    if (const auto value = number(rate); !value || !(*value > 0))
        return rateName + " \"" + rate + "\" must be a number above 0";
    const std::string momentum = EditAccParm.text();
    if (const auto value = number(momentum); !value || !(*value >= 0 && *value < 1))
        return momentumName + " \"" + momentum +
               "\" must be a number from 0 up to but not including 1";
    return std::nullopt;
}

}  // namespace trelo
