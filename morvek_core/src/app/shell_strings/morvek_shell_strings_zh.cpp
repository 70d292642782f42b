#include "app/shell_strings/morvek_shell_strings.h"

// Chinese.
const MorvekShellStrings MorvekShellStringsZh{
    .switchToDark = "切换到深色主题",
    .switchToSystem = "跟随系统主题",
    .switchToLight = "切换到浅色主题",
    .languageTooltip = "界面语言",
    .about = "关于",
    .freeToUse = "本工具免费使用，欢迎分享。",
    .tagline = "为你的电脑提供的工具",
    .moreOptions = "更多选项",
    .viewLicenses = "查看许可",
    .close = "关闭",
    .licenses = "许可",
    .back = "返回",
    // Links
    .linkNotOpened = "无法在浏览器中打开链接",
    // Screen readers
    .stateOpen = "已展开",
    .stateClosed = "已折叠",
    .opensMenu = "打开菜单",
    .feedbackBeforeHost = "在 ",
    .feedbackAfterHost = " 上反馈",
    .settingsNotSaved = "无法保存设置",
};
