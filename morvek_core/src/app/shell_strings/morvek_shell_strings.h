#pragma once

#include "locale/morvek_locale.h"

#include <QString>
#include <QStringView>

// The shell's own eight texts in one interface language, so that every utility built on the frame
// has them without translating anything itself.
struct MorvekShellStrings {
    QString switchToDark;    // theme switch tooltip while the mode is light
    QString switchToSystem;  // ... while it is dark
    QString switchToLight;   // ... while it follows the system
    QString languageTooltip; // language menu button
    QString about;           // the overflow menu's entry
    QString freeToUse;       // under the link in the about dialog
    QString tagline;         // after the maker's name
    QString feedback;        // the footer link's label, with the maker's host in it

    bool operator==(const MorvekShellStrings&) const = default;
};

// The host of the maker's web address as the footer shows it: "https://morvek.example/" gives
// "morvek.example". Scheme, user, port, path, query and fragment are dropped; case is kept.
QString morvekMakerHost(QStringView makerUrl);

// The set of `locale`, with `makerHost` placed in the feedback label. A value that is not one of
// the sixteen languages gets the English set.
MorvekShellStrings morvekShellStringsFor(MorvekLocale locale, QStringView makerHost);
