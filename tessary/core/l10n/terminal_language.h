#pragma once

#include "locale/morvek_locale.h"

#include <optional>
#include <string>

// The language the two programs speak in on a terminal: `chosen` (a --locale), else
// MORVEK_LOCALE, else the language the window saved, else the system's, else English. The
// settings are only read, and only when the first two decide nothing: a run with a language never
// opens them, and the window's own first start still happens.
MorvekLocale terminalLanguage(const std::optional<std::string>& chosen = std::nullopt);
