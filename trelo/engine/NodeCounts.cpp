/*
 * Reads a layer's node count from its field and accepts it only within 0 and that layer's limit.
 * Otherwise it shows a message naming the field, the value and the range, and gives nothing.
 */
#include "trelo/engine/NodeCounts.h"

#include "platform/NumberText.h"
#include "trelo/engine/FieldCaptions.h"
#include "trelo/engine/NetworkTables.h"

namespace trelo {

namespace {

struct LayerField {
    const char* caption;
    int limit;
};

// Indexed by Layer.
constexpr LayerField Layers[] = {
    {caption::EditNofIpNd, MaxInputs},
    {caption::EditNofHdNd, MaxHiddenNodes},
    {caption::EditNofOpNd, MaxOutputs},
};

}  // namespace

std::optional<std::int32_t> readNodeCount(const Field& field, Layer layer, UserDialogs& dialogs)
{
    const LayerField& rule = Layers[static_cast<int>(layer)];
    const std::int32_t value = intField(field, rule.caption);
    // For example, -1 in the inputs' field shows "<caption> -1 is out of range 0..<MaxInputs>" and
    // returns nullopt, so the caller gets no count.
    if (value < 0 || value > rule.limit) {
        dialogs.showMessage(captionName(rule.caption) + " " + intToText(value) +
                            " is out of range 0.." + intToText(rule.limit));
        return std::nullopt;
    }
    return value;
}

}  // namespace trelo
