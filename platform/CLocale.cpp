/*
 * One C locale, made on first use, is set on the thread for a scope; the destructor restores the
 * previous one.
 */
#include "platform/CLocale.h"

namespace {

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

CLocaleScope::CLocaleScope() : previous_(uselocale(cLocale()))
{}

CLocaleScope::~CLocaleScope()
{
    uselocale(previous_);
}
