#pragma once

#include "locale/morvek_locale.h"

#include <QString>

// The few texts of the toolkit's own parts (menu button, about dialog, licence page) in every
// interface language, since the toolkit's translations lack some of them and some languages; and
// the frame's notice that settings cannot be saved.
struct ToolkitStrings {
    QString moreOptions;      // tooltip of a menu button that has none of its own
    QString viewLicenses;     // about dialog: opens the licence page
    QString close;            // about dialog: closes it
    QString licenses;         // title of the licence page
    QString back;             // leaves the licence page
    QString settingsNotSaved; // followed by ": " and the reason
};

// The texts of `locale`; English for a value that is not one of the sixteen languages.
const ToolkitStrings& toolkitStringsFor(MorvekLocale locale);
