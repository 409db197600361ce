#pragma once
// The text of Zolva's help window (HTML).
#include <QString>

namespace zolva {

QString zolvaHelpText();

}  // namespace zolva
