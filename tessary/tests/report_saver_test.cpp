#include "app/app_providers/morvek_scope.h"
#include "async/await_future.h"
#include "di/tessary_scope.h"
#include "memory_settings.h"
#include "qt_printers.h"
#include "report/plain_text_report.h"
#include "shell_collector.h"
#include "test_frame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const std::string document = R"({"os":{"caption":"Fake OS","version":"1"},"cpu":{"name":"<b>&"}})";

// A saved JSON report without the header it begins with: the collector's document as read.
nlohmann::json withoutHeader(const QByteArray& saved) {
    nlohmann::json json = nlohmann::json::parse(saved.toStdString(), nullptr, false);
    if (json.is_object() && json.contains("report"))
        json.erase("report");
    return json;
}

// Whether `spy` has seen its signal: the dialog's answer may be handled as it comes, before any
// wait.
bool arrived(QSignalSpy& spy) {
    return !spy.isEmpty() || spy.wait(10'000);
}

// A loaded inventory in English, and a save dialog that answers as each test says: at once with
// a choice, or later through `answer`.
class ReportSaverTest : public ::testing::Test {
protected:
    void SetUp() override {
        _script = "cat > \"$1\" <<'END'\n" + document + "\nEND\ntruncate -s -1 \"$1\"\n";
        scope.emplace(frame, std::make_shared<TessaryService>(std::make_shared<ScriptCollector>(
                                 shellCollector(_script, folder.path()))));
        awaitFuture(scope->tessaryProvider().load(), 30s);
        ASSERT_EQ(scope->tessaryProvider().state().document(), document);
        saver.emplace(scope->tessaryProvider(), scope->loadRecorderProvider(),
                      scope->appStringsProvider(), frame.settingsServiceProvider(),
                      [this](const SaveFileRequest& request) {
                          requests.push_back(request);
                          answer = std::make_shared<QPromise<std::optional<SaveFileChoice>>>();
                          answer->start();
                          return answer->future();
                      });
    }

    // Answers the dialog with `choice` and waits for the save's end.
    QList<QVariant> choose(std::optional<SaveFileChoice> choice) {
        QSignalSpy finished(&*saver, &ReportSaver::finished);
        answer->addResult(std::move(choice));
        answer->finish();
        if (!arrived(finished))
            return {};
        return finished.takeFirst();
    }

    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    QTemporaryDir folder;
    QTemporaryDir saveFolder;
    MorvekScope frame{
        {.settingsService = std::make_shared<MemorySettings>(
             std::initializer_list<std::pair<QString, QString>>{{u"locale"_s, u"en"_s}}),
         .localeSources = fixedLocaleSources()}};
    std::optional<TessaryScope> scope;
    std::optional<ReportSaver> saver;
    std::vector<SaveFileRequest> requests;
    std::shared_ptr<QPromise<std::optional<SaveFileChoice>>> answer;

private:
    std::string _script;
};

TEST_F(ReportSaverTest, OffersTheThreeFormatsInTheInterfaceLanguage) {
    saver->save(0x2a);
    ASSERT_EQ(requests.size(), 1u);
    const SaveFileRequest& request = requests[0];
    EXPECT_EQ(request.title, u"Save report"_s);
    EXPECT_TRUE(request.suggestedName.startsWith(u"tessary-"_s));
    EXPECT_EQ(request.parentWindow, 0x2au);
    ASSERT_EQ(request.types.size(), 3);
    EXPECT_EQ(request.types[0].name, u"Plain text"_s);
    EXPECT_EQ(request.types[0].extension, u"txt"_s);
    EXPECT_EQ(request.types[1].extension, u"json"_s);
    EXPECT_EQ(request.types[2].extension, u"html"_s);
}

// Each format replaces the chosen file whole; the JSON is the collector's document as read.
TEST_F(ReportSaverTest, WritesTheChosenFormatInPlaceOfTheFile) {
    const std::string report =
        Report::plainTextReport(*scope->tessaryProvider().state().inventory(), AppStringsEn);
    for (const qsizetype type : {0, 1, 2}) {
        const QString path = saveFolder.filePath(u"report."_s + QString::number(type));
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100'000, 'x'));
        old.close();

        saver->save(0);
        EXPECT_TRUE(saver->busy());
        const QList<QVariant> finished = choose(SaveFileChoice{path, type});
        ASSERT_EQ(finished.size(), 2) << "type " << type;
        EXPECT_EQ(finished[0].toString(), u"Report saved as report."_s + QString::number(type) +
                                              u" in "_s +
                                              QDir::toNativeSeparators(saveFolder.path()));
        EXPECT_TRUE(finished[1].toBool());
        EXPECT_FALSE(saver->busy());
        const QByteArray saved = contents(path);
        EXPECT_FALSE(saved.contains('x' + QByteArray(99, 'x')));
        if (type == 0) {
            EXPECT_TRUE(saved.startsWith("Tessary ")) << saved.toStdString();
            EXPECT_TRUE(saved.contains(QByteArray::fromStdString(report))) << saved.toStdString();
        } else if (type == 1) {
            EXPECT_EQ(withoutHeader(saved), nlohmann::json::parse(document));
        } else {
            EXPECT_TRUE(saved.contains("&lt;b&gt;&amp;")) << saved.toStdString();
        }
    }
    // Nothing else was left in the folder: no temporary file.
    EXPECT_EQ(QDir(saveFolder.path()).entryList(QDir::Files).size(), 3);
}

// As with a copy: the report and the message are those of the language when the user pressed.
TEST_F(ReportSaverTest, KeepsTheLanguageOfThePress) {
    saver->save(0);
    frame.morvekLocaleProvider().set(MorvekLocale::de);
    const QString path = saveFolder.filePath(u"report.txt"_s);
    const QList<QVariant> finished = choose(SaveFileChoice{path, 0});
    ASSERT_EQ(finished.size(), 2);
    EXPECT_TRUE(finished[0].toString().startsWith(u"Report saved"_s));
    EXPECT_TRUE(contents(path).contains("Operating system: Fake OS"));
}

TEST_F(ReportSaverTest, AFailedWriteSaysWhyAndLeavesNoFile) {
    saver->save(0);
    const QString path = saveFolder.filePath(u"missing/report.txt"_s);
    const QList<QVariant> finished = choose(SaveFileChoice{path, 0});
    ASSERT_EQ(finished.size(), 2);
    EXPECT_EQ(finished[0].toString(), u"Could not save the report: No such file or directory"_s);
    EXPECT_FALSE(finished[1].toBool());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(saver->busy());
}

TEST_F(ReportSaverTest, CancellingSavesAndSaysNothing) {
    saver->save(0);
    QSignalSpy finished(&*saver, &ReportSaver::finished);
    QSignalSpy busy(&*saver, &ReportSaver::busyChanged);
    answer->addResult(std::nullopt);
    answer->finish();
    ASSERT_TRUE(arrived(busy));
    EXPECT_FALSE(saver->busy());
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(QDir(saveFolder.path()).isEmpty());
}

// The dialog starts on the type saved last, in this run and the next; a failed or cancelled save
// changes nothing.
TEST_F(ReportSaverTest, StartsOnTheTypeSavedLast) {
    saver->save(0);
    EXPECT_EQ(requests.back().chosenType, 0);
    choose(SaveFileChoice{saveFolder.filePath(u"report.html"_s), 2});
    saver->save(0);
    EXPECT_EQ(requests.back().chosenType, 2);
    choose(SaveFileChoice{saveFolder.filePath(u"missing/report.json"_s), 1});
    saver->save(0);
    EXPECT_EQ(requests.back().chosenType, 2);

    ReportSaver next(scope->tessaryProvider(), scope->loadRecorderProvider(),
                     scope->appStringsProvider(), frame.settingsServiceProvider(),
                     [this](const SaveFileRequest& request) {
                         requests.push_back(request);
                         return QtFuture::makeReadyFuture(std::optional<SaveFileChoice>());
                     });
    next.save(0);
    EXPECT_EQ(requests.back().chosenType, 2);
    EXPECT_EQ(startingType(requests.back()).extension, u"html"_s);
}

// While the dialog is open another press opens no second one.
TEST_F(ReportSaverTest, SavesOneAtATime) {
    saver->save(0);
    saver->save(0);
    EXPECT_EQ(requests.size(), 1u);
}

// Without a dialog of the platform's, the toolkit's is asked for; its answer saves the same way.
TEST_F(ReportSaverTest, FallsBackToTheToolkitsDialog) {
    QSignalSpy needed(&*saver, &ReportSaver::toolkitDialogNeeded);
    saver->save(0);
    answer->setException(std::make_exception_ptr(NoPlatformSaveDialog("no portal")));
    answer->finish();
    ASSERT_TRUE(arrived(needed));
    const QList<QVariant> dialog = needed.takeFirst();
    EXPECT_EQ(dialog[0].toString(), u"Save report"_s);
    EXPECT_EQ(
        dialog[1].toStringList(),
        (QStringList{u"Plain text (*.txt)"_s, u"JSON data (*.json)"_s, u"Web page (*.html)"_s}));
    EXPECT_EQ(dialog[2].toInt(), 0);
    EXPECT_TRUE(QFileInfo(dialog[3].toUrl().toLocalFile()).isDir());
    EXPECT_TRUE(saver->busy());

    QSignalSpy finished(&*saver, &ReportSaver::finished);
    saver->saveTo(QUrl::fromLocalFile(saveFolder.filePath(u"from toolkit"_s)), 1);
    ASSERT_TRUE(arrived(finished));
    EXPECT_EQ(withoutHeader(contents(saveFolder.filePath(u"from toolkit.json"_s))),
              nlohmann::json::parse(document));
}

// An answer without a local file is said to have failed, never taken for a save.
TEST_F(ReportSaverTest, AToolkitAnswerWithoutAFileSaysSo) {
    QSignalSpy needed(&*saver, &ReportSaver::toolkitDialogNeeded);
    saver->save(0);
    answer->setException(std::make_exception_ptr(NoPlatformSaveDialog("no portal")));
    answer->finish();
    ASSERT_TRUE(arrived(needed));
    QSignalSpy finished(&*saver, &ReportSaver::finished);
    saver->saveTo(QUrl(), 0);
    ASSERT_TRUE(arrived(finished));
    EXPECT_EQ(finished[0][0].toString(), u"Could not save the report: the dialog gave no file"_s);
    EXPECT_FALSE(saver->busy());
}

// A dialog that fails otherwise says so, and the next press opens it again.
TEST_F(ReportSaverTest, ADialogThatFailsSaysSo) {
    QSignalSpy finished(&*saver, &ReportSaver::finished);
    saver->save(0);
    answer->setException(std::make_exception_ptr(std::runtime_error("the save dialog failed")));
    answer->finish();
    ASSERT_TRUE(arrived(finished));
    EXPECT_EQ(finished[0][0].toString(), u"Could not save the report: the save dialog failed"_s);
    saver->save(0);
    EXPECT_EQ(requests.size(), 2u);
}

} // namespace
