#pragma once
// FileChooser through Qt's file dialogs, modal over `parent`, showing files that match `filter`
// (for instance "Text files (*.txt);;All files (*)"). An open dialog starts at the file chosen
// last. A save dialog proposes the file of its own kind chosen last, or else the target's proposed
// name in the folder of the file chosen last; it adds the target's extension to a typed name
// without one, and saving over an existing file asks first (No is the default).
#include <map>
#include <string>

#include <QString>

#include "shared/QtElements/FileChooser.h"

class QWidget;

class QtFileChooser : public FileChooser {
public:
    QtFileChooser(QWidget& parent, QString filter) : parent_(parent), filter_(std::move(filter)) {}

    std::optional<std::string> chooseOpenFile(const std::string& caption) override;
    std::optional<std::string> chooseSaveFile(const SaveTarget& target) override;
    // The open dialog over another window of the program, starting at the same last file.
    std::optional<std::string> chooseOpenFileOver(QWidget& window, const std::string& caption);

private:
    std::optional<std::string> chosen(const QString& name);

    QWidget& parent_;
    QString filter_;
    QString last_;
    std::map<std::string, QString> lastSaved_;  // by the save target's caption
};
