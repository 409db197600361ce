#pragma once
#include <exception>
#include <new>
#include <string>

#include "platform/Errors.h"

// Runs a window's handler; what it raises becomes a message, so no fault or input ends the window.
// The project's own errors carry their message; anything else is caught as a last resort.
template <typename Handler>
bool runHandler(UserDialogs& dialogs, Handler&& handler)
{
    try {
        handler();
        return true;
    } catch (const PlatformError& error) {
        dialogs.showMessage(error.what());
    } catch (const std::bad_alloc&) {
        dialogs.showMessage("Not enough memory: the command was stopped");
    } catch (const std::exception& error) {
        dialogs.showMessage(std::string("The command was stopped by an unexpected error: ") +
                            error.what());
    }
    return false;
}
