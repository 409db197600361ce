#pragma once
#include "platform/Errors.h"

template <typename Handler>
bool runHandler(UserDialogs& dialogs, Handler&& handler)
{
    try {
        handler();
        return true;
    } catch (const PlatformError& error) {
        dialogs.showMessage(error.what());
        return false;
    }
}
