#include "locale/system_locale.h"
#include "platform/utf16_windows.h"

#include <windows.h>

// The user's locale, as the regional settings name it ("de-DE").
std::string systemLocaleName() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const int size = ::GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    return size > 1 ? utf8FromWide(std::wstring_view(name, static_cast<std::size_t>(size - 1)))
                    : std::string();
}
