/*
 * Wires the three locale sources to this platform's real readers, with the environment source
 * reading MORVEK_LOCALE.
 */
#include "locale/locale_sources.h"

#include "locale/system_locale.h"
#include "platform/environment.h"
#include "platform/installer_language.h"

LocaleSources LocaleSources::system() {
    return {
        .installerLanguage = &readInstallerLanguage,
        .environment = [] { return environmentVariable("MORVEK_LOCALE"); },
        .systemLocale = &systemLocaleName,
    };
}
