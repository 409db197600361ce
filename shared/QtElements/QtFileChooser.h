#pragma once
// FileChooser through Qt's file dialogs, modal over `parent`, showing files that match the
// target's filter or else `filter` (for instance "Text files (*.txt);;All files (*)"). An open
// dialog starts at the file of its own kind (its caption) opened last, or else in the folder of
// the file chosen last. A save dialog proposes the file of its own kind chosen last, or else the
// target's proposed name in the folder of the file chosen last; it adds the target's extension
// to a typed name without one, and saving over an existing file asks first (No is the default).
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
    std::optional<std::string> chooseOpenFileOf(const OpenTarget& target) override;
    // The open dialog over another window of the program, sharing the files chosen last.
    std::optional<std::string> chooseOpenFileOver(QWidget& window, const OpenTarget& target);
    // Where the open dialog for `caption` starts: the file of that kind opened last, else the
    // folder of the file chosen last (empty: the current folder).
    QString openStart(const std::string& caption) const;

private:
    std::optional<std::string> chosen(const QString& name);
    QString filterOf(const std::string& filter) const;

    QWidget& parent_;
    QString filter_;
    QString last_;
    std::map<std::string, QString> lastOpened_;  // by the open target's caption
    std::map<std::string, QString> lastSaved_;  // by the save target's caption
};
