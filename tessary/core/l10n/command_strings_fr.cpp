#include "l10n/command_strings.h"

// French.
const CommandStrings CommandStringsFr{
    .usage = "Utilisation :",
    .optionsWord = "options",
    .summary = "Affiche de façon lisible les caractéristiques de ce PC : système d’exploitation, "
               "processeur, mémoire, graphiques, carte mère, BIOS et stockage.",
    .optionsTitle = "Options :",
    .helpOption = "Affiche cette aide.",
    .versionOption = "Affiche les informations de version.",
    .localeOption = "La langue du rapport, parmi : {codes}.",
    .inputOption = "Lit une sortie enregistrée du collecteur (« - » pour l’entrée standard) au "
                   "lieu d’exécuter le collecteur.",
    .formatOption = "La forme du rapport, parmi : {forms} (text par défaut).",
    .jsonOption = "Identique à --format json : la sortie du collecteur telle qu’elle a été lue, et "
                  "non le rapport.",
    .changesOption = "Affiche ce qui a changé sur ce PC depuis la dernière consultation (par cette "
                     "commande ou l’application).",
    .compareOption = "Affiche les différences entre deux sorties enregistrées du collecteur, "
                     "données en arguments : --compare A.json B.json.",
    .outputOption = "Écrit le rapport dans ce fichier (« - » pour la sortie standard) et ne le "
                    "remplace en entier qu’une fois le rapport complet.",
    .printFailed = "Impossible d’écrire le rapport",
    .windowSummary = "Ouvre une fenêtre qui montre de façon lisible les caractéristiques de ce PC "
                     ": système d’exploitation, processeur, mémoire, graphiques, carte mère, BIOS "
                     "et stockage. Sans écran, tessary-report affiche la même chose.",
    .windowNeedsDisplay =
        "La fenêtre a besoin d’un écran ; sans écran, tessary-report affiche la même chose.",
};
