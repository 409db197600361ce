#pragma once
// Text between the engines (std::string, UTF-8) and Qt (QString).
#include <string>

#include <QString>

inline QString qtText(const std::string& text)
{
    return QString::fromStdString(text);
}

inline std::string stdText(const QString& text)
{
    return text.toStdString();
}
