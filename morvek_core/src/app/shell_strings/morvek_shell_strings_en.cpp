#include "app/shell_strings/morvek_shell_strings.h"

// English.
const MorvekShellStrings MorvekShellStringsEn{
    .switchToDark = "Switch to dark",
    .switchToSystem = "Switch to system",
    .switchToLight = "Switch to light",
    .languageTooltip = "Interface language",
    .about = "About",
    .freeToUse = "This utility is free to use and share.",
    .tagline = "utilities for your PC",
    .moreOptions = "More options",
    .viewLicenses = "View licenses",
    .close = "Close",
    .licenses = "Licenses",
    .back = "Back",
    // Links
    .linkNotOpened = "Could not open the link in a browser",
    // Screen readers
    .stateOpen = "open",
    .stateClosed = "closed",
    .opensMenu = "Opens a menu",
    .feedbackBeforeHost = "Feedback on ",
    .feedbackAfterHost = "",
    .settingsNotSaved = "Settings can't be saved",
};
