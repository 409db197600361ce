#pragma once
// The main window's files: All Clear, the condition file (Open file, Load samples, Save
// Conditions), Save Results, and the network file (Save Network, Open Network).
#include <optional>
#include <string>

#include "trelo/engine/NetworkFile.h"
#include "trelo/handlers/Session.h"

namespace trelo {

inline constexpr const char* DefaultConditionFile = "Treloinput.txt";

class FileHandlers {
public:
    explicit FileHandlers(Session& session) : s_(session) {}

    void allClear();  // All Clear (the window has already asked)
    // Open file with the open dialog's outcome (nullopt: cancelled, nothing changes).
    void openConditions(const std::optional<std::string>& fileName);
    void loadSamples();  // Load samples: DefaultConditionFile in the current directory
    // Loads a condition file without a question (the batch runner).
    void loadConditionsSilently(const std::string& fileName);
    // Save Results, Save Network, Open Network and Save Conditions with the dialogs' outcomes
    // (nullopt: cancelled, nothing happens). A refused network file changes nothing. Open file,
    // Load samples and Open Network read and check the file first; when work would be lost
    // they then ask before they replace it, and No changes nothing.
    void saveResults(const std::optional<std::string>& fileName);
    void saveNetwork(const std::optional<std::string>& fileName);
    void openNetwork(const std::optional<std::string>& fileName);
    void saveConditions(const std::optional<std::string>& fileName);

private:
    enum class WithAllClear { No, Yes };
    enum class Replacing { Silently, AfterAsking };

    void loadConditions(const std::string& fileName, WithAllClear clearFirst,
                        Replacing replacing = Replacing::AfterAsking);
    // Line 8 of condition file `fileName`.
    void readRates(const std::string& fileName, const std::string& line);
    SavedNetwork savedNetwork() const;
    void restore(const SavedNetwork& network);

    Session& s_;
};

}  // namespace trelo
