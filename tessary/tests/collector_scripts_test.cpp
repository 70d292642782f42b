/*
 * Checks that the Windows collector descriptor carries the script file from the collectors folder
 * byte for byte, and pins that script's exact text. It also checks the PowerShell arguments and
 * output name the descriptor gives, and the order in which powerShellFolders lists the places to
 * look for PowerShell. Any edit to the script must change the file and the pinned size, line count
 * and digest together.
 */
#include "logic/service/powershell_location.h"
#include "logic/service/script_collector.h"
#include "qt_printers.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// If the file cannot be opened, the EXPECT records a failure naming it, and readAll on the
// unopened file gives an empty array, so the comparison that follows fails too.
QByteArray sourceFile(const QString& name) {
    QFile file(QStringLiteral(TESSARY_COLLECTORS_DIR "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

TEST(CollectorScripts, EmbedTheScriptFileByteForByte) {
    const CollectorDescriptor collector = windowsCollector();
    // The view need not end in a NUL, so the bytes are taken with an explicit length, not as a C
    // string.
    const QByteArray embedded(collector.script.data(), qsizetype(collector.script.size()));
    EXPECT_EQ(embedded, sourceFile(collector.scriptName));
}

TEST(CollectorScripts, WindowsScriptIsTheFixedText) {
    const std::string_view script = windowsCollector().script;
    // Size, newline count, no carriage returns and the character check all pin the text; a change
    // of line endings alone breaks them.
    EXPECT_EQ(script.size(), 1667u);
    EXPECT_EQ(std::count(script.begin(), script.end(), '\n'), 22);
    EXPECT_EQ(script.find('\r'), std::string_view::npos);
    // c > 0 rejects NUL and, where char is signed, every byte above 0x7F; c >= ' ' rejects tabs
    // and other control bytes, so only printable ASCII and newlines pass.
    EXPECT_TRUE(std::all_of(script.begin(), script.end(),
                            [](char c) { return c > 0 && (c >= ' ' || c == '\n'); }));
    EXPECT_TRUE(script.starts_with("param([string]$Out)\n"));
    EXPECT_TRUE(script.ends_with("Out-File -FilePath $Out -Encoding utf8\n"));
    // Any change to the embedded bytes, even white space, gives another digest.
    EXPECT_EQ(QCryptographicHash::hash(QByteArrayView(script.data(), qsizetype(script.size())),
                                       QCryptographicHash::Sha256)
                  .toHex(),
              "2df05fa08b681ebd0b31c8785642b301c7210e8293ff962893820838f20dbf2d");
}

TEST(CollectorScripts, DescribeHowWindowsStartsItsCollector) {
    const CollectorDescriptor windows = windowsCollector();
    // The list ends with -File, which makes PowerShell take the next argument as the script to
    // run.
    EXPECT_EQ(windows.leadingArguments,
              (QStringList{u"-NoProfile"_s, u"-ExecutionPolicy"_s, u"Bypass"_s, u"-File"_s}));
    EXPECT_EQ(windows.outputName, u"morvek_tessary.json"_s);
}

// Windows PowerShell is looked for where Windows keeps it, then along PATH, but never in a folder
// that a relative PATH entry would take from the current folder or drive.
TEST(PowerShellLocation, SearchesTheSystemFoldersThenTheFullPathsOnPath) {
    const QString system = u"C:\\Windows\\system32"_s;
    // The second folder is built from the Windows root passed below, not from `system`, which is
    // why their case differs.
    const QString fixed = u"C:\\Windows\\System32\\WindowsPowerShell\\v1.0"_s;
    struct Case {
        QString path;
        QStringList fromPath;
    };
    // Third case, entry by entry: ".", "bin", "\tools" and "C:tools" all depend on the current
    // folder or drive and are dropped, the empty entry is skipped, and " D:\x " is trimmed and
    // kept. Fourth case: quotes are removed and a UNC path counts as a full path.
    const Case cases[] = {
        {u""_s, {}},
        {u"D:\\Tools;E:/bin"_s, {u"D:\\Tools"_s, u"E:/bin"_s}},
        {u".;bin;;\\tools;C:tools; D:\\x "_s, {u"D:\\x"_s}},
        {u"\"C:\\Program Files\\PS\";\\\\server\\share"_s,
         {u"C:\\Program Files\\PS"_s, u"\\\\server\\share"_s}},
    };
    // The system folder always comes first and the fixed PowerShell folder second, then PATH's
    // full paths in PATH order.
    for (const Case& c : cases)
        EXPECT_EQ(powerShellFolders(system, u"C:\\Windows"_s, c.path),
                  QStringList({system, fixed}) + c.fromPath)
            << c.path.toStdString();
    // Without the system's own folders, only PATH's full paths remain.
    EXPECT_EQ(powerShellFolders({}, {}, u"D:\\Tools"_s), QStringList{u"D:\\Tools"_s});
}

} // namespace
