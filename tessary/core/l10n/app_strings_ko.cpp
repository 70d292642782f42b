#include "l10n/app_strings.h"

// Korean.
const AppStrings AppStringsKo{
    .loading = "시스템 정보를 읽는 중…",
    .failedTitle = "PC 사양을 읽지 못했습니다",
    .retry = "다시 시도",
    .copyAll = "모두 복사",
    // Accessibility
    .resultsName = "PC 사양",
    .copied = "클립보드에 복사되었습니다",
    .freeWord = "사용 가능",
    .sectionSystem = "시스템",
    .sectionCpu = "프로세서",
    .sectionMemory = "메모리",
    .sectionGraphics = "그래픽",
    .sectionStorage = "저장소",
    .sectionBoard = "메인보드",
    .sectionBios = "BIOS",
    .labelOsName = "운영 체제",
    .labelOsBuild = "빌드",
    .labelArch = "아키텍처",
    .labelCpuName = "모델",
    .labelCpuCores = "코어",
    .labelCpuThreads = "스레드",
    .labelCpuClock = "클럭 속도",
    .labelRamTotal = "설치된 RAM",
    .labelRamModules = "모듈",
    .labelGpuName = "어댑터",
    .labelGpuDriver = "드라이버 버전",
    .labelBoard = "메인보드 모델",
    .labelBiosVersion = "BIOS 버전",
    .labelBiosDate = "BIOS 날짜",
};
