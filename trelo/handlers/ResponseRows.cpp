/*
 * Gathers the input columns of the training and held-out rows, keeping the first NofIpNd - 1 items
 * of each row.
 */
#include "trelo/handlers/ResponseRows.h"

#include "platform/CommaText.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"

namespace trelo {

namespace {

std::vector<Extended> firstItems(const std::vector<Extended>& row, std::size_t count)
{
    // Takes at most count items, so a shorter row is copied whole instead of being read past its
    // end.
    return {row.begin(), row.begin() + static_cast<long>(std::min(count, row.size()))};
}

}  // namespace

ResponseRows responseRows(const Session& s)
{
    const auto inputs = static_cast<std::size_t>(s.engine.NofIpNd - 1);
    ResponseRows rows;
    const std::vector<std::string> lines = s.window.MemoLoadData.lines();
    // The imported numbers stand in only while the memo's lines equal those the import put there;
    // an empty import is never used.
    if (!s.imported.samples.lines.empty() && lines == s.imported.samples.lines) {
        for (const std::vector<Extended>& row : s.imported.samples.values)
            rows.training.push_back(firstItems(row, inputs));
    } else {
        for (const std::string& line : lines) {
            const std::vector<std::string> items = splitCommaText(line);
            // A line with too few items is skipped. A line with an item that does not read as a
            // number is dropped by the empty catch.
            if (items.size() < inputs)
                continue;
            try {
                std::vector<Extended> row;
                for (std::size_t i = 0; i < inputs; ++i)
                    row.push_back(textToExtended(items[i]));
                rows.training.push_back(std::move(row));
            } catch (const ConversionError&) {
            }
        }
    }
    // Held-out rows shorter than the input count are left out.
    for (const std::vector<Extended>& row : s.imported.known.inputs)
        if (row.size() >= inputs)
            rows.heldOut.push_back(firstItems(row, inputs));
    return rows;
}

}  // namespace trelo
