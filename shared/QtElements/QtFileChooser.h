#pragma once
// FileChooser through Qt's file dialogs, modal over `parent`, showing files that match `filter`
// (for instance "Text files (*.txt);;All files (*)"). Saving over an existing file asks Qt's
// usual overwrite question. Each dialog starts at the file chosen last.
#include <QString>

#include "shared/QtElements/FileChooser.h"

class QWidget;

class QtFileChooser : public FileChooser {
public:
    QtFileChooser(QWidget& parent, QString filter) : parent_(parent), filter_(std::move(filter)) {}

    std::optional<std::string> chooseOpenFile(const std::string& caption) override;
    std::optional<std::string> chooseSaveFile(const std::string& caption) override;
    // The open dialog over another window of the program, starting at the same last file.
    std::optional<std::string> chooseOpenFileOver(QWidget& window, const std::string& caption);

private:
    std::optional<std::string> chosen(const QString& name);

    QWidget& parent_;
    QString filter_;
    QString last_;
};
