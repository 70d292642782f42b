/*
 * Checks that each load of a machine is recorded in a history file and compared with the latest
 * earlier state that differs from it. SetUp builds a TessaryScope whose collector is a shell
 * script copying "machine.json" to its output path, with the history kept under a temporary
 * settings folder. look() writes a document, refreshes, waits for the Ready phase and then for
 * LoadRecorder::recorded, and returns the latest record. The tests cover the comparison itself, a
 * history that cannot be written, a history lock held elsewhere, and a saved report that ends with
 * the changes.
 */
#include "app/app_providers/morvek_scope.h"
#include "async/await_future.h"
#include "di/tessary_scope.h"
#include "memory_settings.h"
#include "platform/file_lock.h"
#include "qt_printers.h"
#include "shell_collector.h"
#include "test_frame.h"

#include <QFile>
#include <QPromise>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Only the OS caption varies and the disk stays fixed, so two documents with different captions
// differ in one row, which is why the first test expects exactly one change.
std::string machine(const std::string& os) {
    return R"({"os":{"caption":")" + os + R"("},"disks":[{"model":"Disk","size":1000202273280}]})";
}

// The window's loads of a machine whose collector gives the text of "machine.json", which a test
// changes between loads; they are recorded in `historyFolder`.
class LoadRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The script copies the fixture onto the output path given as $1; the fixture path is
        // single-quoted so that spaces in the temporary folder's path reach cat as one word.
        _script = "cat '" + folder.filePath(u"machine.json"_s).toStdString() + "' > \"$1\"\n";
        // The scope is emplaced here rather than built as a member because it needs the script,
        // which needs the folder's path; folder, settings and frame are declared earlier and so
        // already exist.
        scope.emplace(frame,
                      std::make_shared<TessaryService>(std::make_shared<ScriptCollector>(
                          shellCollector(_script, folder.path()))),
                      HistoryPlace{historyFileIn(historyFolder.toStdString())});
    }

    // Loads `document`; the cards are on show when it returns.
    void loadOnly(const std::string& document) {
        // Truncate matters: without it a shorter document written after a longer one would keep
        // the longer one's tail and the JSON would not parse.
        QFile file(folder.filePath(u"machine.json"_s));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString(document));
        file.close();
        // The refresh runs the script as a real process, so the wait allows up to 30 s before
        // failing.
        awaitFuture(scope->tessaryProvider().refresh(), 30s);
        EXPECT_EQ(scope->tessaryProvider().state().phase(), SpecsPhase::Ready);
    }

    // Loads `document` and waits for the history's answer.
    const RecordedLoad& look(const std::string& document) {
        LoadRecorder& recorder = scope->loadRecorderProvider();
        QSignalSpy recorded(&recorder, &LoadRecorder::recorded);
        loadOnly(document);
        // The signal may already have been caught while loadOnly waited, so the spy is checked
        // first; waiting alone would block for a signal that has already come.
        EXPECT_TRUE(!recorded.isEmpty() || recorded.wait(10'000));
        // A function-local static gives a valid reference to return when the recorder has no
        // record yet, so a failed wait ends in failed checks rather than a null dereference.
        static const RecordedLoad none{};
        return recorder.latest() ? *recorder.latest() : none;
    }

    QTemporaryDir folder;
    QTemporaryDir settings;
    // Members are built in declaration order, so settings already exists when this path inside it
    // is computed.
    QString historyFolder = settings.filePath(u"tessary"_s);
    // The locale is fixed to English so that report text such as "Changes since " can be matched
    // exactly.
    MorvekScope frame{
        {.settingsService = std::make_shared<MemorySettings>(
             std::initializer_list<std::pair<QString, QString>>{{u"locale"_s, u"en"_s}}),
         .localeSources = fixedLocaleSources()}};
    std::optional<TessaryScope> scope;

private:
    std::string _script;
};

TEST_F(LoadRecorderTest, RecordsEachLoadAndComparesWithTheLatestStateThatDiffers) {
    const RecordedLoad& first = look(machine("Before"));
    EXPECT_TRUE(first.comparison.firstLoad);
    EXPECT_FALSE(first.comparison.earlier);
    EXPECT_TRUE(QFile::exists(historyFolder + u"/history.json"_s));

    const RecordedLoad& second = look(machine("After"));
    const Tessary& shown = *scope->tessaryProvider().state().inventory();
    // Addresses are compared, not contents: the record must hold the very sections on show.
    EXPECT_EQ(&second.inventory.sections(), &shown.sections());
    ASSERT_TRUE(second.comparison.earlier);
    ASSERT_EQ(second.comparison.earlier->changes.size(), 1u);
    EXPECT_EQ(second.comparison.earlier->changes[0].before, "Before");
    EXPECT_EQ(second.comparison.earlier->changes[0].after, "After");

    // A report of the inventory on show ends with these changes; one of another reading, none.
    const std::optional<ReportChanges> changes =
        scope->loadRecorderProvider().changesFor(shown, AppStringsEn);
    ASSERT_TRUE(changes);
    EXPECT_TRUE(changes->title.starts_with("Changes since ")) << changes->title;
    EXPECT_EQ(changes->changes, second.comparison.earlier->changes);
    // A Tessary built from the same sections has equal content but is a different object, and
    // changesFor gives nothing for it, so it matches the inventory by identity.
    EXPECT_FALSE(scope->loadRecorderProvider().changesFor(Tessary(shown.sections()), AppStringsEn));
}

// A history that cannot be written costs the next comparison, never the load.
TEST_F(LoadRecorderTest, AnUnwritableHistoryNeverFailsALoad) {
    // A plain file at the history folder's path keeps the folder from being created, so every
    // history write fails.
    QFile blocker(historyFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_TRUE(look(machine("Before")).comparison.firstLoad);
    // Nothing was recorded before, so the second load has no earlier state either and still counts
    // as a first load.
    EXPECT_TRUE(look(machine("After")).comparison.firstLoad);
    EXPECT_EQ(scope->tessaryProvider().state().inventory()->sections()[0].rows[0].value, "After");
}

// Another process's record holds the history: the cards show meanwhile, and this load's record
// waits for it, then keeps its load.
TEST_F(LoadRecorderTest, AnotherRecordUnderWayNeverHoldsUpTheCards) {
    look(machine("Before"));
    // A 0 ms timeout means acquire does not wait, so the ASSERT fails at once if the lock is
    // already taken.
    std::optional<FileLock> held =
        FileLock::acquire(historyFolder.toStdString() + "/history.json.lock", 0ms);
    ASSERT_TRUE(held);
    LoadRecorder& recorder = scope->loadRecorderProvider();
    QSignalSpy recorded(&recorder, &LoadRecorder::recorded);
    loadOnly(machine("After"));
    // The refresh has returned and the cards are Ready, while the record is still waiting for the
    // lock.
    EXPECT_TRUE(recorder.recording());
    EXPECT_TRUE(recorded.isEmpty());

    // Resetting the optional destroys the FileLock, which lets the waiting record go on.
    held.reset();
    ASSERT_TRUE(!recorded.isEmpty() || recorded.wait(10'000));
    ASSERT_TRUE(recorder.latest() && recorder.latest()->comparison.earlier);
    EXPECT_EQ(recorder.latest()->comparison.earlier->changes[0].before, "Before");
    // Two entries, "Before" and "After": the blocked record was kept, not dropped.
    EXPECT_EQ(loadHistoryFile(historyFileIn(historyFolder.toStdString())).history.entries.size(),
              2u);
}

// Save report… ends the text with the changes, as Copy all does.
TEST_F(LoadRecorderTest, ASavedReportEndsWithTheChanges) {
    look(machine("Before"));
    look(machine("After"));
    const QString path = folder.filePath(u"report.txt"_s);
    // The save-file request is answered at once with a ready future naming the path, so no dialog
    // is involved.
    ReportSaver saver(scope->tessaryProvider(), scope->loadRecorderProvider(),
                      scope->appStringsProvider(), frame.settingsServiceProvider(),
                      [&](const SaveFileRequest&) {
                          return QtFuture::makeReadyFuture(
                              std::optional<SaveFileChoice>(SaveFileChoice{path, 0}));
                      });
    QSignalSpy finished(&saver, &ReportSaver::finished);
    saver.save(0);
    ASSERT_TRUE(!finished.isEmpty() || finished.wait(10'000));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    EXPECT_TRUE(text.contains(u"\n\nChanges since "_s)) << text.toStdString();
    // The changes come last, under their section title indented by two and the row by four, with
    // the old value shown as "(was: …)".
    EXPECT_TRUE(text.endsWith(u"\n  System\n    Operating system: After (was: Before)\n"_s))
        << text.toStdString();
}

} // namespace
