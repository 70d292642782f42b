#include "logic/service/script_collector.h"
#include "qt_printers.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QByteArray sourceFile(const QString& name) {
    QFile file(QStringLiteral(TESSARY_COLLECTORS_DIR "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

TEST(CollectorScripts, EmbedTheScriptFileByteForByte) {
    const CollectorDescriptor collector = windowsCollector();
    const QByteArray embedded(collector.script.data(), qsizetype(collector.script.size()));
    EXPECT_EQ(embedded, sourceFile(collector.scriptName));
}

TEST(CollectorScripts, WindowsScriptIsTheFixedText) {
    const std::string_view script = windowsCollector().script;
    EXPECT_EQ(script.size(), 1630u);
    EXPECT_EQ(std::count(script.begin(), script.end(), '\n'), 22);
    EXPECT_EQ(script.find('\r'), std::string_view::npos);
    EXPECT_TRUE(std::all_of(script.begin(), script.end(),
                            [](char c) { return c > 0 && (c >= ' ' || c == '\n'); }));
    EXPECT_TRUE(script.starts_with("param([string]$Out)\n"));
    EXPECT_TRUE(script.ends_with("Out-File -FilePath $Out -Encoding utf8\n"));
    EXPECT_EQ(QCryptographicHash::hash(QByteArrayView(script.data(), qsizetype(script.size())),
                                       QCryptographicHash::Sha256)
                  .toHex(),
              "866659d3696e2ac8c46b05d5c4b00ec2b2870f83cd05fc89d3f5839251adc091");
}

TEST(CollectorScripts, DescribeHowWindowsStartsItsCollector) {
    const CollectorDescriptor windows = windowsCollector();
    EXPECT_EQ(windows.program, u"powershell"_s);
    EXPECT_EQ(windows.leadingArguments,
              (QStringList{u"-NoProfile"_s, u"-ExecutionPolicy"_s, u"Bypass"_s, u"-File"_s}));
    EXPECT_EQ(windows.outputName, u"morvek_tessary.json"_s);
}

} // namespace
