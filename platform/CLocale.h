#pragma once
// Runs C library number conversions in the "C" locale on this thread for the scope's life, so
// that "." is the decimal separator whatever locale the program set.
#include <locale.h>

class CLocaleScope {
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};
