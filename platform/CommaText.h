#pragma once
// Comma text: items of a line separated by commas and/or blanks, double quotes around items
// that hold separators.
#include <string>
#include <string_view>
#include <vector>

// Splits a line into items (fields numbered from 1 by callers; index 0 here). A blank separates
// items just as a comma does, two commas give an empty item, a blank line gives no items.
std::vector<std::string> splitCommaText(std::string_view line);

// Joins items with single commas; an item holding a control character, blank, comma or double
// quote is quoted with inner quotes doubled; one empty item joins to "".
std::string joinCommaText(const std::vector<std::string>& items);
