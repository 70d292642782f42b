#include "app/shell_strings/morvek_shell_strings.h"

// Swedish.
const MorvekShellStrings MorvekShellStringsSv{
    .switchToDark = "Byt till mörkt tema",
    .switchToSystem = "Systemtema",
    .switchToLight = "Byt till ljust tema",
    .languageTooltip = "Gränssnittsspråk",
    .about = "Om",
    .freeToUse = "Det här verktyget är gratis — använd och dela det.",
    .tagline = "verktyg för din dator",
    .moreOptions = "Fler alternativ",
    .viewLicenses = "Visa licenser",
    .close = "Stäng",
    .licenses = "Licenser",
    .back = "Tillbaka",
    // Links
    .linkNotOpened = "Det gick inte att öppna länken i webbläsaren",
    // Screen readers
    .stateOpen = "öppen",
    .stateClosed = "stängd",
    .opensMenu = "Öppnar en meny",
    .feedbackBeforeHost = "Återkoppling på ",
    .feedbackAfterHost = "",
    .settingsNotSaved = "Inställningarna kan inte sparas",
};
