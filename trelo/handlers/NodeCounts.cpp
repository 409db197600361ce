/*
 * Reads a layer's node count from a field and checks that a network's weight tables fit in half
 * the machine's memory. An out-of-range count shows a message and gives nullopt. The caption form
 * forwards to the named form.
 */
#include "trelo/handlers/NodeCounts.h"

#include "platform/NumberText.h"
#include "platform/SystemMemory.h"
#include "trelo/engine/NetworkTables.h"
#include "trelo/engine/TEngine.h"
#include "trelo/handlers/FieldCaptions.h"

namespace trelo {

std::optional<std::int32_t> readNodeCount(const Field& field, UserDialogs& dialogs)
{
    return readNodeCount(field, captionName(field.caption()), dialogs);
}

std::optional<std::int32_t> readNodeCount(const Field& field, const std::string& name,
                                          UserDialogs& dialogs)
{
    const int limit = MaxLayerNodes;
    // Text that is not an integer raises here and is not caught, so the ConversionError reaches
    // the caller.
    const std::int32_t value = intField(field, name);
    if (value < 0 || value > limit) {
        dialogs.showMessage(name + " " + intToText(value) + " is out of range 0.." +
                            intToText(limit));
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> refuseNetworkMemory(std::int32_t inputs, std::int32_t hidden,
                                               std::int32_t outputs, std::uint64_t memory)
{
    // Input and hidden counts each gain one for the bias node and outputs do not: typed 3, 4, 2
    // ask tableBytes for 4, 5, 2.
    const Extended needed = TEngine::tableBytes(inputs + 1, hidden + 1, outputs);
    const Extended allowed = static_cast<Extended>(memory) / 2;
    // Memory 0 means the size is not known, so the check never refuses.
    if (memory == 0 || needed <= allowed)
        return std::nullopt;
    return "A network of " + intToText(inputs) + " input, " + intToText(hidden) + " hidden and " +
           intToText(outputs) + " output nodes needs " + memoryText(needed) +
           " for its weights, more than half of this machine's " +
           memoryText(static_cast<Extended>(memory)) + " of memory: lower a node count";
}

}  // namespace trelo
