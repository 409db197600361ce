/*
 * Picks the windows' font family once: Tahoma from its file, or DejaVu Sans when the file fails to
 * load or names no family.
 */
#include "zolva/windows/ZolvaFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace zolva {

namespace {
const char* const tahomaFile = "/usr/share/wine/fonts/tahoma.ttf";
const char* const fallbackFamily = "DejaVu Sans";

QString loadFamily()
{
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(tahomaFile));
    // Qt gives a negative id when it cannot load the file.
    if (id < 0)
        return QString::fromUtf8(fallbackFamily);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString::fromUtf8(fallbackFamily) : families.first();
}
}  // namespace

QString zolvaFontFamily()
{
    // Static, so the font file is added only on the first call.
    static const QString family = loadFamily();
    return family;
}

QFont zolvaFont(int pointSize)
{
    QFont font(zolvaFontFamily(), pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace zolva
