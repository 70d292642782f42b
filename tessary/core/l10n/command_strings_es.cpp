#include "l10n/command_strings.h"

// Spanish.
const CommandStrings CommandStringsEs{
    .usage = "Uso:",
    .optionsWord = "opciones",
    .summary = "Muestra de forma legible las especificaciones de este PC: sistema operativo, "
               "procesador, memoria, gráficos, placa base, BIOS y almacenamiento.",
    .optionsTitle = "Opciones:",
    .helpOption = "Muestra esta ayuda.",
    .versionOption = "Muestra la información de la versión.",
    .localeOption = "El idioma del informe, uno de: {codes}.",
    .inputOption = "Lee una salida guardada del recopilador («-» para la entrada estándar) en "
                   "lugar de ejecutar el recopilador.",
    .formatOption = "La forma del informe, una de: {forms} (text si no se indica).",
    .jsonOption =
        "Lo mismo que --format json: la salida del recopilador que se leyó, no el informe.",
    .changesOption = "Muestra lo que cambió en este PC desde la última consulta (con este comando "
                     "o con la aplicación).",
    .compareOption = "Muestra en qué difieren dos salidas guardadas del recopilador, indicadas "
                     "como argumentos: --compare A.json B.json.",
    .outputOption = "Escribe el informe en este archivo («-» para la salida estándar) y lo "
                    "sustituye entero solo cuando el informe está completo.",
    .printFailed = "No se pudo escribir el informe",
    .windowSummary = "Abre una ventana que muestra de forma legible las especificaciones de este "
                     "PC: sistema operativo, procesador, memoria, gráficos, placa base, BIOS y "
                     "almacenamiento. Sin pantalla, tessary-report muestra lo mismo.",
    .windowNeedsDisplay =
        "La ventana necesita una pantalla; sin ella, tessary-report muestra lo mismo.",
};
