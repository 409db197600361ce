#pragma once
// The windows' font. Each program names the face its windows were laid out with: Trelo's is
// Arial (fontconfig gives Liberation Sans, of the same metrics), Zolva's is Tahoma (the file
// that Debian's fonts-wine installs outside fontconfig's folders, registered here once). Where
// the face is missing, DejaVu Sans stands in. The package depends on both metric fonts.
#include <QFont>
#include <QString>

enum class WindowFace { Arial, Tahoma };

// The family that draws `face` on this machine.
QString windowFontFamily(WindowFace face);

// The windows' font in `face` at `pointSize` points.
QFont windowFont(WindowFace face, int pointSize);
