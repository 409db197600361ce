/*
 * Shows a path by its last component; a path without one, such as "data/", is shown whole.
 */
#include "platform/FileNames.h"

#include <filesystem>

std::string shownFileName(const std::string& path)
{
    const std::string name = std::filesystem::path(path).filename().string();
    return name.empty() ? path : name;
}

std::string fileLineName(const std::string& path, int line)
{
    return shownFileName(path) + " line " + std::to_string(line);
}
