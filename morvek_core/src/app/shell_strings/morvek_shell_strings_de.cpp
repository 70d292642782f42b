#include "app/shell_strings/morvek_shell_strings.h"

// German.
const MorvekShellStrings MorvekShellStringsDe{
    .switchToDark = "Zum dunklen Design wechseln",
    .switchToSystem = "Systemdesign",
    .switchToLight = "Zum hellen Design wechseln",
    .languageTooltip = "Sprache der Oberfläche",
    .about = "Über",
    .freeToUse = "Dieses Werkzeug ist kostenlos — nutzen und weitergeben.",
    .tagline = "Werkzeuge für Ihren PC",
    .moreOptions = "Weitere Optionen",
    .viewLicenses = "Lizenzen anzeigen",
    .close = "Schließen",
    .licenses = "Lizenzen",
    .back = "Zurück",
    // Links
    .linkNotOpened = "Der Link konnte nicht im Browser geöffnet werden",
    // Screen readers
    .stateOpen = "geöffnet",
    .stateClosed = "geschlossen",
    .opensMenu = "Öffnet ein Menü",
    .feedbackBeforeHost = "Feedback auf ",
    .feedbackAfterHost = "",
    .settingsNotSaved = "Einstellungen können nicht gespeichert werden",
};
