#include "app/shell_strings/morvek_shell_strings.h"

// Italian.
const MorvekShellStrings MorvekShellStringsIt{
    .switchToDark = "Passa al tema scuro",
    .switchToSystem = "Tema di sistema",
    .switchToLight = "Passa al tema chiaro",
    .languageTooltip = "Lingua dell'interfaccia",
    .about = "Informazioni",
    .freeToUse = "Questa utility è gratuita: usala e condividila.",
    .tagline = "utility per il tuo PC",
    .moreOptions = "Altre opzioni",
    .viewLicenses = "Visualizza licenze",
    .close = "Chiudi",
    .licenses = "Licenze",
    .back = "Indietro",
    // Links
    .linkNotOpened = "Impossibile aprire il link nel browser",
    // Screen readers
    .stateOpen = "aperto",
    .stateClosed = "chiuso",
    .opensMenu = "Apre un menu",
    .feedbackBeforeHost = "Feedback su ",
    .feedbackAfterHost = "",
    .settingsNotSaved = "Impossibile salvare le impostazioni",
};
