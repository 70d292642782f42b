#include "locale/system_locale.h"
#include "platform/environment.h"

// The messages' locale by the POSIX precedence (LC_ALL, then LC_MESSAGES, then LANG). A real locale
// yields to the first entry of the GNU LANGUAGE list, the user's preferred languages; the C locale
// does not, since it says that no translation is wanted.
std::string systemLocaleName() {
    std::string name = environmentText("LC_ALL");
    if (name.empty())
        name = environmentText("LC_MESSAGES");
    if (name.empty())
        name = environmentText("LANG");
    if (name.empty() || name == "C" || name == "POSIX")
        return name;
    const std::string languages = environmentText("LANGUAGE");
    const std::string first = languages.substr(0, languages.find(':'));
    return first.empty() ? name : first;
}
