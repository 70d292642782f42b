/*
 * Gives each locale's menu label in its own language from a table indexed by the enum value, in
 * MorvekLocale's order; a value outside the table falls back to whatever localeCode returns for
 * it.
 */
#include "locale/native_language_names.h"

#include "text/qt_text.h"

#include <array>

using namespace Qt::StringLiterals;

QString nativeLanguageName(MorvekLocale locale) {
    // In the order of MorvekLocale.
    static const std::array<QString, allMorvekLocales.size()> names{
        u"English"_s,    u"Русский"_s, u"Bahasa Indonesia"_s, u"Čeština"_s,
        u"Deutsch"_s,    u"Español"_s, u"Français"_s,         u"Italiano"_s,
        u"Nederlands"_s, u"Polski"_s,  u"Português"_s,        u"Svenska"_s,
        u"Türkçe"_s,     u"中文"_s,    u"日本語"_s,           u"한국어"_s,
    };
    const auto index = static_cast<std::size_t>(locale);
    return index < names.size() ? names[index] : toQString(localeCode(locale));
}
