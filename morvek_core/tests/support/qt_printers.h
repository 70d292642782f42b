#pragma once

#include "locale/morvek_locale.h"

#include <QString>

#include <ostream>

// Readable GoogleTest failure messages for the Qt and frame types the tests compare.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(MorvekLocale locale, std::ostream* out) {
    *out << "MorvekLocale." << localeCode(locale);
}
