#include "shared/QtElements/QtFileChooser.h"

#include <QFile>
#include <QFileDialog>

#include "shared/QtElements/LongRun.h"
#include "shared/QtElements/QtText.h"

std::optional<std::string> QtFileChooser::chooseOpenFile(const std::string& caption)
{
    return chooseOpenFileOver(parent_, caption);
}

std::optional<std::string> QtFileChooser::chooseOpenFileOver(QWidget& window,
                                                             const std::string& caption)
{
    const LongRun::Pause pause;
    return chosen(QFileDialog::getOpenFileName(&window, qtText(caption), last_, filter_));
}

std::optional<std::string> QtFileChooser::chooseSaveFile(const std::string& caption)
{
    const LongRun::Pause pause;
    return chosen(QFileDialog::getSaveFileName(&parent_, qtText(caption), last_, filter_));
}

std::optional<std::string> QtFileChooser::chosen(const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    last_ = name;
    return QFile::encodeName(name).toStdString();  // the file system's own encoding
}
