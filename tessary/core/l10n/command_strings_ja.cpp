#include "l10n/command_strings.h"

// Japanese.
const CommandStrings CommandStringsJa{
    .usage = "使い方:",
    .optionsWord = "オプション",
    .summary = "この PC のスペックを読みやすく出力します: オペレーティング "
               "システム、プロセッサ、メモリ、グラフィックス、マザーボード、BIOS、ストレージ。",
    .optionsTitle = "オプション:",
    .helpOption = "このヘルプを表示します。",
    .versionOption = "バージョン情報を表示します。",
    .localeOption = "レポートの言語。次のいずれか: {codes}。",
    .inputOption = "コレクターを実行する代わりに、保存されたコレクターの出力を読み込みます (\"-\" "
                   "は標準入力)。",
    .formatOption = "レポートの形式。次のいずれか: {forms} (指定がなければ text)。",
    .jsonOption = "--format json と同じです: レポートではなく、読み込んだコレクターの出力です。",
    .changesOption =
        "前回見たとき (このコマンドまたはアプリで) からこの PC で変わったことを出力します。",
    .compareOption =
        "引数で指定した 2 つの保存済みコレクター出力の違いを出力します: --compare A.json B.json。",
    .outputOption = "レポートをこのファイルに書き込みます (\"-\" "
                    "は標準出力)。レポートが完成してから、ファイル全体を置き換えます。",
    .printFailed = "レポートを書き出せませんでした",
    .windowSummary = "この PC のスペックを読みやすく表示するウィンドウを開きます: オペレーティング "
                     "システム、プロセッサ、メモリ、グラフィックス、マザーボード、BIOS、ストレージ"
                     "。ディスプレイがない場合は、tessary-report が同じ内容を出力します。",
    .windowNeedsDisplay = "ウィンドウにはディスプレイが必要です。ディスプレイがない場合は、tessary-"
                          "report が同じ内容を出力します。",
};
