/*
 * Picks the terminal's language. The argument and MORVEK_LOCALE are checked first; only when
 * neither is recognised are the saved setting and the system locale filled in, and resolveLocale
 * then chooses among the four.
 */
#include "l10n/terminal_language.h"

#include "app_spec/tessary_app_id.h"
#include "locale/system_locale.h"
#include "platform/environment.h"
#include "settings/setting_names.h"
#include "settings/settings_file.h"
#include "settings/settings_folder.h"

#include <exception>

MorvekLocale terminalLanguage(const std::optional<std::string>& chosen) {
    LocaleCandidates candidates{.argument = chosen,
                                .environment = environmentVariable("MORVEK_LOCALE")};
    if (!firstRecognisedLocale({candidates.argument, candidates.environment})) {
        // No settings folder to look in (no home) leaves the system's language.
        try {
            candidates.saved = peekSettingText(settingsFolder(tessaryAppId), SettingNames::locale);
        } catch (const std::exception&) {
            candidates.saved = std::nullopt;
        }
        candidates.system = systemLocaleName();
    }
    return resolveLocale(candidates);
}
