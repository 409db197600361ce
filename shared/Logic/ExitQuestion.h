#pragma once
// The question before a program's main window closes. File > Exit asks always (Ctrl+X is also
// the key for cut); the title bar's close box asks only when typed work or results would be
// lost; once Exit is answered Yes, the close that follows asks nothing. No is the default answer.
#include <functional>
#include <string>

#include "shared/Logic/Elements.h"

class ExitQuestion {
public:
    // `question`, as "Exit Trelo?"; `workWouldBeLost` tells whether closing loses work.
    ExitQuestion(UserDialogs& dialogs, std::string question, std::function<bool()> workWouldBeLost);

    // File > Exit: asks; true when the window is to close.
    bool confirmExit();
    // The window is closing (close box, or the close after Exit): true when it may.
    bool mayClose();

private:
    UserDialogs& dialogs_;
    std::string question_;
    std::function<bool()> workWouldBeLost_;
    bool confirmed_ = false;  // Exit was answered Yes: the close that follows asks nothing
};
