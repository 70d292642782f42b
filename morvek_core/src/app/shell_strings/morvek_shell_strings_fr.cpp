#include "app/shell_strings/morvek_shell_strings.h"

// French.
const MorvekShellStrings MorvekShellStringsFr{
    .switchToDark = "Passer au thème sombre",
    .switchToSystem = "Thème du système",
    .switchToLight = "Passer au thème clair",
    .languageTooltip = "Langue de l'interface",
    .about = "À propos",
    .freeToUse = "Cet utilitaire est gratuit — utilisez-le et partagez-le.",
    .tagline = "utilitaires pour votre PC",
    .moreOptions = "Plus d’options",
    .viewLicenses = "Voir les licences",
    .close = "Fermer",
    .licenses = "Licences",
    .back = "Retour",
    // Links
    .linkNotOpened = "Impossible d’ouvrir le lien dans le navigateur",
    // Screen readers
    .stateOpen = "ouvert",
    .stateClosed = "fermé",
    .opensMenu = "Ouvre un menu",
    .feedbackBeforeHost = "Votre avis sur ",
    .feedbackAfterHost = "",
    .settingsNotSaved = "Impossible d’enregistrer les paramètres",
};
