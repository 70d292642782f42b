#include "l10n/command_strings.h"

// Polish.
const CommandStrings CommandStringsPl{
    .usage = "Użycie:",
    .optionsWord = "opcje",
    .summary = "Wypisuje czytelną specyfikację tego komputera: system operacyjny, procesor, "
               "pamięć, grafika, płyta główna, BIOS i dyski.",
    .optionsTitle = "Opcje:",
    .helpOption = "Wyświetla tę pomoc.",
    .versionOption = "Wyświetla informacje o wersji.",
    .localeOption = "Język raportu, jeden z: {codes}.",
    .inputOption = "Czyta zapisane wyjście zbieracza („-” oznacza standardowe wejście) zamiast "
                   "uruchamiać zbieracz.",
    .formatOption = "Postać raportu, jedna z: {forms} (domyślnie text).",
    .jsonOption = "To samo co --format json: odczytane wyjście zbieracza, a nie raport.",
    .changesOption = "Wypisuje, co zmieniło się na tym komputerze od ostatniego sprawdzenia (tym "
                     "poleceniem lub aplikacją).",
    .compareOption = "Wypisuje różnice między dwoma zapisanymi wyjściami zbieracza, podanymi jako "
                     "argumenty: --compare A.json B.json.",
    .outputOption = "Zapisuje raport do tego pliku („-” oznacza standardowe wyjście), zastępując "
                    "go w całości dopiero wtedy, gdy raport jest gotowy.",
    .printFailed = "Nie udało się wypisać raportu",
    .windowSummary =
        "Otwiera okno z czytelną specyfikacją tego komputera: system operacyjny, procesor, pamięć, "
        "grafika, płyta główna, BIOS i dyski. Bez ekranu to samo wypisuje tessary-report.",
    .windowNeedsDisplay = "Okno wymaga ekranu; bez niego to samo wypisuje tessary-report.",
};
