#pragma once
// Export Results: after Train and Estimate, the rows to estimate as CSV with a header: inputs,
// estimates and, for imported rows with known outputs, those outputs.
#include <optional>
#include <string>
#include <vector>

#include "trelo/handlers/Session.h"

namespace trelo {

// Export Results' CSV lines (header first), or what stops them.
struct ExportedResults {
    std::vector<std::string> lines;
    std::string error;
};

class ExportHandlers {
public:
    explicit ExportHandlers(Session& session) : s_(session) {}

    // Export Results with the save dialog's outcome (nullopt: cancelled, nothing written).
    void exportResults(const std::optional<std::string>& fileName);
    ExportedResults exportLines() const;

private:
    Session& s_;
};

}  // namespace trelo
