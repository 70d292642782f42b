#include "app/shell_strings/morvek_shell_strings.h"

// Czech.
const MorvekShellStrings MorvekShellStringsCs{
    .switchToDark = "Přepnout na tmavé téma",
    .switchToSystem = "Systémové téma",
    .switchToLight = "Přepnout na světlé téma",
    .languageTooltip = "Jazyk rozhraní",
    .about = "O aplikaci",
    .freeToUse = "Tento nástroj je zdarma — používejte a sdílejte.",
    .tagline = "nástroje pro váš PC",
    .moreOptions = "Další možnosti",
    .viewLicenses = "Zobrazit licence",
    .close = "Zavřít",
    .licenses = "Licence",
    .back = "Zpět",
    // Links
    .linkNotOpened = "Odkaz se nepodařilo otevřít v prohlížeči",
    // Screen readers
    .stateOpen = "rozbaleno",
    .stateClosed = "sbaleno",
    .opensMenu = "Otevře nabídku",
    .feedbackBeforeHost = "Zpětná vazba na ",
    .feedbackAfterHost = "",
    .settingsNotSaved = "Nastavení nelze uložit",
};
