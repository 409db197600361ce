#pragma once
// The node counts in the main window's fields. Train and the connection diagram read them alike,
// so both refuse a count with the same message.
#include <cstdint>
#include <optional>

#include "shared/Logic/Elements.h"

namespace trelo {

// The count of a layer in `field`. A text that is not an integer raises a ConversionError that
// names the field; a count outside 0..MaxLayerNodes is refused with a message, and nullopt.
std::optional<std::int32_t> readNodeCount(const Field& field, UserDialogs& dialogs);

}  // namespace trelo
