#pragma once
// The windows' font: Tahoma, loaded from the font file that Debian's fonts-wine installs outside
// fontconfig's folders, DejaVu Sans where that file is missing.
#include <QFont>
#include <QString>

namespace zolva {

// Registers the Tahoma file with the application once and returns the family to use.
QString zolvaFontFamily();

// The windows' font at the given size in points.
QFont zolvaFont(int pointSize = 8);

}  // namespace zolva
