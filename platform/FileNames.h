#pragma once
// File names as messages show them: the name without its folders, which the user chose.
#include <string>

// "data/Trelovalid.txt" gives "Trelovalid.txt".
std::string shownFileName(const std::string& path);

// "Trelovalid.txt line 5", with lines counted from 1.
std::string fileLineName(const std::string& path, int line);
