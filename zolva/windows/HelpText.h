#pragma once
// The text of Zolva's help window (HTML).
#include <QString>

QString zolvaHelpText();
