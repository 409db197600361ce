#include "shared/QtElements/QtDialogs.h"

#include <QMessageBox>

#include "shared/QtElements/LongRun.h"
#include "shared/QtElements/QtText.h"

void QtDialogs::showMessage(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, title_, qtText(text), QMessageBox::Ok, &window_);
    const LongRun::Pause pause;
    box.exec();
}

bool QtDialogs::askYesNo(const std::string& question)
{
    return ask(question, QMessageBox::Yes);
}

bool QtDialogs::askDestructive(const std::string& question)
{
    return ask(question, QMessageBox::No);
}

bool QtDialogs::ask(const std::string& question, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::Question, title_, qtText(question),
                    QMessageBox::Yes | QMessageBox::No, &window_);
    box.setDefaultButton(defaultButton);
    const LongRun::Pause pause;
    return box.exec() == QMessageBox::Yes;
}

bool QtDialogs::escapePressed()
{
    return LongRun::escapePressed(*this);
}
