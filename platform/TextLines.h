#pragma once
// Text as a list of lines, and text files.
#include <string>
#include <string_view>
#include <vector>

// Splits text at CR LF, lone LF and lone CR. The last line needs no line end, and a line end at
// the very end adds no empty line: "a\n" is one line, "\n" one empty line, "" no line.
std::vector<std::string> splitLines(std::string_view text);

// Joins lines with CR LF between them (no line end after the last).
std::string joinLines(const std::vector<std::string>& lines);

// The number of lines that hold something: lines of length 0 are not counted.
int countNonEmptyLines(const std::vector<std::string>& lines);

bool fileExists(const std::string& name);

// Reads a whole file (a regular file or a pipe) as lines; FileError when it cannot be read.
std::vector<std::string> readTextFileLines(const std::string& name);

// Writes text as it stands, replacing the file whole or not at all (see replaceFile); FileError
// with the reason when it cannot be written.
void writeTextFile(const std::string& name, std::string_view text);
