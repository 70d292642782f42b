#include "app/shell_strings/morvek_shell_strings.h"

// Russian.
const MorvekShellStrings MorvekShellStringsRu{
    .switchToDark = "Включить тёмную тему",
    .switchToSystem = "Системная тема",
    .switchToLight = "Включить светлую тему",
    .languageTooltip = "Язык интерфейса",
    .about = "О программе",
    .freeToUse = "Эта утилита бесплатна — пользуйтесь и делитесь.",
    .tagline = "утилиты для ПК",
    .moreOptions = "Другие параметры",
    .viewLicenses = "Лицензии",
    .close = "Закрыть",
    .licenses = "Лицензии",
    .back = "Назад",
    // Links
    .linkNotOpened = "Не удалось открыть ссылку в браузере",
    // Screen readers
    .stateOpen = "развёрнуто",
    .stateClosed = "свёрнуто",
    .opensMenu = "Открывает меню",
    .feedbackBeforeHost = "Обратная связь на ",
    .feedbackAfterHost = "",
    .settingsNotSaved = "Настройки не удаётся сохранить",
};
