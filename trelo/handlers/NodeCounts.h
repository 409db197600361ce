#pragma once
// The node counts in the main window's fields. Train and the connection diagram read them alike,
// so both refuse a count with the same message.
#include <cstdint>
#include <optional>
#include <string>

#include "shared/Logic/Elements.h"

namespace trelo {

// The count of a layer in `field`. A text that is not an integer raises a ConversionError that
// names the field; a count outside 0..MaxLayerNodes is refused with a message, and nullopt.
// Messages name the field by its caption, or by `name`.
std::optional<std::int32_t> readNodeCount(const Field& field, UserDialogs& dialogs);
std::optional<std::int32_t> readNodeCount(const Field& field, const std::string& name,
                                          UserDialogs& dialogs);

// A message when a network of `inputs`, `hidden` and `outputs` nodes (as typed, bias nodes not
// counted) would take more than half of `memory` bytes for its tables: the rest stays for the
// samples, the copy an early stop keeps and the system. nullopt when it fits or `memory` is 0
// (not known).
std::optional<std::string> refuseNetworkMemory(std::int32_t inputs, std::int32_t hidden,
                                               std::int32_t outputs, std::uint64_t memory);

}  // namespace trelo
