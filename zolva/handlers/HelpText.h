#pragma once
// The text of Zolva's help window (HTML).
#include <string>

namespace zolva {

std::string zolvaHelpText();

}  // namespace zolva
