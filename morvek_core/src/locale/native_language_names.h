#pragma once

#include "locale/morvek_locale.h"

#include <QString>

// The language's name in that language ("Deutsch", "日本語"), the label of its entry in the
// language menu whatever the interface language is. The code itself for a value without one.
QString nativeLanguageName(MorvekLocale locale);
