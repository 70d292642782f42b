#include "app/shell_strings/morvek_shell_strings.h"

// Dutch.
const MorvekShellStrings MorvekShellStringsNl{
    .switchToDark = "Naar donker thema",
    .switchToSystem = "Systeemthema",
    .switchToLight = "Naar licht thema",
    .languageTooltip = "Taal van de interface",
    .about = "Over",
    .freeToUse = "Dit hulpmiddel is gratis — gebruik en deel het.",
    .tagline = "hulpmiddelen voor je pc",
    .moreOptions = "Meer opties",
    .viewLicenses = "Licenties bekijken",
    .close = "Sluiten",
    .licenses = "Licenties",
    .back = "Terug",
    // Links
    .linkNotOpened = "De link kon niet in de browser worden geopend",
    // Screen readers
    .stateOpen = "geopend",
    .stateClosed = "gesloten",
    .opensMenu = "Opent een menu",
    .feedbackBeforeHost = "Feedback op ",
    .feedbackAfterHost = "",
    .settingsNotSaved = "Instellingen kunnen niet worden opgeslagen",
};
