#include "app/shell_strings/morvek_shell_strings.h"

// Polish.
const MorvekShellStrings MorvekShellStringsPl{
    .switchToDark = "Przełącz na ciemny motyw",
    .switchToSystem = "Motyw systemowy",
    .switchToLight = "Przełącz na jasny motyw",
    .languageTooltip = "Język interfejsu",
    .about = "O programie",
    .freeToUse = "To narzędzie jest bezpłatne — korzystaj i udostępniaj.",
    .tagline = "narzędzia dla Twojego komputera",
    .moreOptions = "Więcej opcji",
    .viewLicenses = "Wyświetl licencje",
    .close = "Zamknij",
    .licenses = "Licencje",
    .back = "Wstecz",
    // Links
    .linkNotOpened = "Nie udało się otworzyć linku w przeglądarce",
    // Screen readers
    .stateOpen = "rozwinięte",
    .stateClosed = "zwinięte",
    .opensMenu = "Otwiera menu",
    .feedbackBeforeHost = "Opinie na ",
    .feedbackAfterHost = "",
    .settingsNotSaved = "Nie można zapisać ustawień",
};
