#pragma once
// Message boxes, Yes/No questions and the Escape poll of a window, as the handlers see them.
// Boxes are modal, parented to the window and captioned with the application's title; while
// one is open during a LongRun, the run's input filter lets the box's input through.
#include <QMessageBox>
#include <QString>

#include "shared/Logic/Elements.h"

// A message as its box shows it. Lines indented by two blanks (a formula, and under it the line
// whose "^" marks a column of it) stand in a fixed-pitch font, so that each mark stands under its
// character; a message without such lines is its plain text.
QString messageBoxText(const std::string& text);

class QtDialogs : public UserDialogs {
public:
    QtDialogs(QWidget& window, QString title) : window_(window), title_(std::move(title)) {}

    void showMessage(const std::string& text) override;  // one OK button
    bool askYesNo(const std::string& question) override;  // Yes and No; true for Yes
    bool askDestructive(const std::string& question) override;  // the same, No as the default
    // During a LongRun made with these dialogs: lets the window repaint and reports an Escape
    // key press since the last poll. Outside such a run: false.
    bool escapePressed() override;

private:
    bool ask(const std::string& question, QMessageBox::StandardButton defaultButton);

    QWidget& window_;
    QString title_;
};
