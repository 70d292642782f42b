#include "app/shell_strings/morvek_shell_strings.h"

// Japanese.
const MorvekShellStrings MorvekShellStringsJa{
    .switchToDark = "ダークテーマに切り替え",
    .switchToSystem = "システムテーマ",
    .switchToLight = "ライトテーマに切り替え",
    .languageTooltip = "インターフェース言語",
    .about = "このアプリについて",
    .freeToUse = "このツールは無料です。ぜひ使って共有してください。",
    .tagline = "PCのためのツール",
    .moreOptions = "その他のオプション",
    .viewLicenses = "ライセンスを表示",
    .close = "閉じる",
    .licenses = "ライセンス",
    .back = "戻る",
    // Links
    .linkNotOpened = "ブラウザーでリンクを開けませんでした",
    // Screen readers
    .stateOpen = "開いています",
    .stateClosed = "閉じています",
    .opensMenu = "メニューを開きます",
    .feedbackBeforeHost = "",
    .feedbackAfterHost = " でフィードバック",
    .settingsNotSaved = "設定を保存できません",
};
