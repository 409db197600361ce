/*
 * Turns a WindowFace into a sans-serif QFont: Arial is used by name, and Tahoma comes from a font
 * file registered on first use, falling back to DejaVu Sans when that file yields no family.
 */
#include "shared/QtElements/WindowFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

const char* const tahomaFile = "/usr/share/wine/fonts/tahoma.ttf";
const char* const fallbackFamily = "DejaVu Sans";

QString loadTahoma()
{
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(tahomaFile));
    if (id < 0)
        return QString::fromUtf8(fallbackFamily);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString::fromUtf8(fallbackFamily) : families.first();
}

}  // namespace

QString windowFontFamily(WindowFace face)
{
    if (face == WindowFace::Arial)
        return QStringLiteral("Arial");
    // This is initialised once, so the file is registered on the first Tahoma request only, and a
    // fallback result then sticks for the rest of the process.
    static const QString tahoma = loadTahoma();
    return tahoma;
}

QFont windowFont(WindowFace face, int pointSize)
{
    QFont font(windowFontFamily(face), pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
