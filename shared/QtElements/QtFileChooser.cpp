/*
 * Wraps Qt's file dialogs and remembers choices across calls. last_ holds the file chosen last by
 * any dialog; lastOpened_ and lastSaved_ hold the file chosen last for each caption. chosen
 * records last_ and converts each accepted name, and every dialog is shown under a LongRun::Pause
 * so that it takes input during a run.
 */
#include "shared/QtElements/QtFileChooser.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "shared/QtElements/LongRun.h"
#include "shared/QtElements/QtText.h"

std::optional<std::string> QtFileChooser::chooseOpenFile(const std::string& caption)
{
    return chooseOpenFileOver(parent_, {caption});
}

std::optional<std::string> QtFileChooser::chooseOpenFileOf(const OpenTarget& target)
{
    return chooseOpenFileOver(parent_, target);
}

QString QtFileChooser::openStart(const std::string& caption) const
{
    // Example: after "/data/a.txt" was opened under one caption, that caption starts at that file,
    // and another caption starts in "/data". With nothing chosen yet the start is empty.
    if (const auto opened = lastOpened_.find(caption); opened != lastOpened_.end())
        return opened->second;
    return last_.isEmpty() ? QString() : QFileInfo(last_).path();
}

std::optional<std::string> QtFileChooser::chooseOpenFileOver(QWidget& window,
                                                             const OpenTarget& target)
{
    const LongRun::Pause pause;
    const QString name = QFileDialog::getOpenFileName(
        &window, qtText(target.caption), openStart(target.caption), filterOf(target.filter));
    // Only an accepted name is remembered; a cancel gives an empty name, which chosen turns into
    // nullopt.
    if (!name.isEmpty())
        lastOpened_[target.caption] = name;
    return chosen(name);
}

QString QtFileChooser::filterOf(const std::string& filter) const
{
    return filter.empty() ? filter_ : qtText(filter);
}

std::optional<std::string> QtFileChooser::chooseSaveFile(const SaveTarget& target)
{
    QString proposed;
    if (const auto saved = lastSaved_.find(target.caption); saved != lastSaved_.end()) {
        proposed = saved->second;
    } else {
        // Without an earlier save of this kind, the proposed name goes in the folder of the file
        // chosen last, or in the current folder before any choice.
        const QString folder = last_.isEmpty() ? QDir::currentPath() : QFileInfo(last_).path();
        proposed = QDir(folder).filePath(qtText(target.proposedName));
    }
    QFileDialog dialog(&parent_, qtText(target.caption));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filterOf(target.filter));
    dialog.setDefaultSuffix(qtText(target.extension));
    dialog.selectFile(proposed);
    const LongRun::Pause pause;
    // A cancelled dialog leaves last_ and lastSaved_ unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString name = dialog.selectedFiles().front();
    lastSaved_[target.caption] = name;
    return chosen(name);
}

std::optional<std::string> QtFileChooser::chosen(const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    last_ = name;
    return QFile::encodeName(name).toStdString();  // the file system's own encoding
}
