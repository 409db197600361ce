#pragma once
// Asks the user for a file name to open or to save; std::nullopt when the user cancelled.
// Windows take a FileChooser& so that tests can answer with scripted names.
#include <optional>
#include <string>

class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual std::optional<std::string> chooseOpenFile(const std::string& caption) = 0;
    virtual std::optional<std::string> chooseSaveFile(const std::string& caption) = 0;
};
