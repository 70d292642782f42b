#include "l10n/command_strings.h"

// Chinese (Simplified).
const CommandStrings CommandStringsZh{
    .usage = "用法：",
    .optionsWord = "选项",
    .summary = "以易读的形式输出这台电脑的配置：操作系统、处理器、内存、显卡、主板、BIOS 和存储。",
    .optionsTitle = "选项：",
    .helpOption = "显示此帮助。",
    .versionOption = "显示版本信息。",
    .localeOption = "报告的语言，可选：{codes}。",
    .inputOption = "读取已保存的收集器输出（“-”表示标准输入），而不运行收集器。",
    .formatOption = "报告的形式，可选：{forms}（未指定时为 text）。",
    .jsonOption = "与 --format json 相同：输出读到的收集器输出，而不是报告。",
    .changesOption = "输出自上次查看（通过此命令或应用）以来这台电脑的变化。",
    .compareOption = "输出作为参数给出的两个已保存收集器输出之间的差异：--compare A.json B.json。",
    .outputOption = "将报告写入此文件（“-”表示标准输出），报告完整后才整体替换该文件。",
    .printFailed = "无法写出报告",
    .windowSummary = "打开一个窗口，以易读的形式显示这台电脑的配置：操作系统、处理器、内存、显卡、"
                     "主板、BIOS 和存储。没有显示器时，tessary-report 输出相同的内容。",
    .windowNeedsDisplay = "窗口需要显示器；没有显示器时，tessary-report 输出相同的内容。",
};
