#pragma once

#include "locale/morvek_locale.h"
#include "text/string_catalogue.h"

#include <string_view>

// The frame's texts that views read, so that every utility built on the frame has them without
// translating anything itself. The toolkit's own parts (menu button, about dialog, licence page)
// are here too, since the toolkit's translations lack some of them and some languages.
#define MORVEK_SHELL_VIEW_STRINGS(X)                                                               \
    X(switchToDark)    /* theme switch tooltip while the mode is light */                          \
    X(switchToSystem)  /* ... while it is dark */                                                  \
    X(switchToLight)   /* ... while it follows the system */                                       \
    X(languageTooltip) /* language menu button */                                                  \
    X(about)           /* the overflow menu's entry */                                             \
    X(freeToUse)       /* under the link in the about dialog */                                    \
    X(tagline)         /* after the maker's name */                                                \
    X(moreOptions)     /* tooltip of a menu button that has none of its own */                     \
    X(viewLicenses)    /* about dialog: opens the licence page */                                  \
    X(close)           /* about dialog: closes it */                                               \
    X(licenses)        /* title of the licence page */                                             \
    X(back)            /* leaves the licence page */                                               \
    X(linkNotOpened)   /* message when no browser took a link */                                   \
    X(stateOpen)       /* after the name of a control whose list is open, for screen readers */    \
    X(stateClosed)     /* ... whose list is closed */                                              \
    X(opensMenu)       /* description of a button that opens a menu, for screen readers */

// The frame's own texts in one interface language.
struct MorvekShellStrings {
    MORVEK_SHELL_VIEW_STRINGS(MORVEK_CATALOGUE_TEXT)
    // The footer link's label is split around the maker's host, since several languages put the
    // host first or in the middle.
    std::string_view feedbackBeforeHost;
    std::string_view feedbackAfterHost;
    // That settings cannot be saved; followed by ": " and the reason.
    std::string_view settingsNotSaved;
};

// One constant catalogue per interface language, each in its own unit.
extern const MorvekShellStrings MorvekShellStringsEn;
extern const MorvekShellStrings MorvekShellStringsRu;
extern const MorvekShellStrings MorvekShellStringsId;
extern const MorvekShellStrings MorvekShellStringsCs;
extern const MorvekShellStrings MorvekShellStringsDe;
extern const MorvekShellStrings MorvekShellStringsEs;
extern const MorvekShellStrings MorvekShellStringsFr;
extern const MorvekShellStrings MorvekShellStringsIt;
extern const MorvekShellStrings MorvekShellStringsNl;
extern const MorvekShellStrings MorvekShellStringsPl;
extern const MorvekShellStrings MorvekShellStringsPt;
extern const MorvekShellStrings MorvekShellStringsSv;
extern const MorvekShellStrings MorvekShellStringsTr;
extern const MorvekShellStrings MorvekShellStringsZh;
extern const MorvekShellStrings MorvekShellStringsJa;
extern const MorvekShellStrings MorvekShellStringsKo;

// The catalogue of `locale`; English for a value that is not one of the sixteen languages.
const MorvekShellStrings& morvekShellStringsFor(MorvekLocale locale);
