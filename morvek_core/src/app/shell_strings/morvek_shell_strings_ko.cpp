#include "app/shell_strings/morvek_shell_strings.h"

// Korean.
const MorvekShellStrings MorvekShellStringsKo{
    .switchToDark = "어두운 테마로 전환",
    .switchToSystem = "시스템 테마",
    .switchToLight = "밝은 테마로 전환",
    .languageTooltip = "인터페이스 언어",
    .about = "정보",
    .freeToUse = "이 도구는 무료입니다 — 사용하고 공유하세요.",
    .tagline = "PC를 위한 도구",
    .moreOptions = "추가 옵션",
    .viewLicenses = "라이선스 보기",
    .close = "닫기",
    .licenses = "라이선스",
    .back = "뒤로",
    // Links
    .linkNotOpened = "브라우저에서 링크를 열지 못했습니다",
    // Screen readers
    .stateOpen = "펼침",
    .stateClosed = "접힘",
    .opensMenu = "메뉴를 엽니다",
    .feedbackBeforeHost = "",
    .feedbackAfterHost = "에서 피드백",
    .settingsNotSaved = "설정을 저장할 수 없습니다",
};
