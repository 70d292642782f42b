#include "l10n/command_strings.h"

// Korean.
const CommandStrings CommandStringsKo{
    .usage = "사용법:",
    .optionsWord = "옵션",
    .summary = "이 PC의 사양을 읽기 쉽게 출력합니다: 운영 체제, 프로세서, 메모리, 그래픽, "
               "메인보드, BIOS, 저장소.",
    .optionsTitle = "옵션:",
    .helpOption = "이 도움말을 표시합니다.",
    .versionOption = "버전 정보를 표시합니다.",
    .localeOption = "보고서의 언어, 다음 중 하나: {codes}.",
    .inputOption = "수집기를 실행하는 대신 저장된 수집기 출력을 읽습니다(\"-\"는 표준 입력).",
    .formatOption = "보고서의 형식, 다음 중 하나: {forms}(지정하지 않으면 text).",
    .jsonOption = "--format json과 같습니다: 보고서가 아니라 읽은 수집기 출력입니다.",
    .changesOption = "마지막으로 본 뒤(이 명령이나 앱으로) 이 PC에서 바뀐 것을 출력합니다.",
    .compareOption =
        "인수로 준 저장된 수집기 출력 두 개의 차이를 출력합니다: --compare A.json B.json.",
    .outputOption = "보고서를 이 파일에 씁니다(\"-\"는 표준 출력). 보고서가 완성된 뒤에만 파일 "
                    "전체를 바꿉니다.",
    .printFailed = "보고서를 쓰지 못했습니다",
    .windowSummary =
        "이 PC의 사양을 읽기 쉽게 보여 주는 창을 엽니다: 운영 체제, 프로세서, 메모리, 그래픽, "
        "메인보드, BIOS, 저장소. 디스플레이가 없으면 tessary-report가 같은 내용을 출력합니다.",
    .windowNeedsDisplay = "창에는 디스플레이가 필요합니다. 디스플레이가 없으면 tessary-report가 "
                          "같은 내용을 출력합니다.",
};
