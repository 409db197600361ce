#include "trelo/handlers/NodeCounts.h"

#include "platform/NumberText.h"
#include "trelo/engine/NetworkTables.h"
#include "trelo/handlers/FieldCaptions.h"

namespace trelo {

std::optional<std::int32_t> readNodeCount(const Field& field, UserDialogs& dialogs)
{
    const int limit = MaxLayerNodes;
    const std::int32_t value = intField(field);
    if (value < 0 || value > limit) {
        dialogs.showMessage(captionName(field.caption()) + " " + intToText(value) +
                            " is out of range 0.." + intToText(limit));
        return std::nullopt;
    }
    return value;
}

}  // namespace trelo
