/*
 * Decides whether a main window may close, remembering a Yes to Exit.
 */
#include "shared/Logic/ExitQuestion.h"

#include <utility>

ExitQuestion::ExitQuestion(UserDialogs& dialogs, std::string question,
                           std::function<bool()> workWouldBeLost)
    : dialogs_(dialogs), question_(std::move(question)),
      workWouldBeLost_(std::move(workWouldBeLost))
{}

bool ExitQuestion::confirmExit()
{
    confirmed_ = dialogs_.askDestructive(question_);
    return confirmed_;
}

bool ExitQuestion::mayClose()
{
    // exchange clears the flag, so only the first close after Yes skips asking.
    const bool confirmed = std::exchange(confirmed_, false);
    return confirmed || !workWouldBeLost_() || dialogs_.askDestructive(question_);
}
