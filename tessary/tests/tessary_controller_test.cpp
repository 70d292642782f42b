#include "app/app_providers/morvek_scope.h"
#include "async/await_future.h"
#include "di/tessary_scope.h"
#include "memory_settings.h"
#include "qt_printers.h"
#include "shell_collector.h"
#include "test_frame.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A controller whose collector is a small shell script; each run appends a line to "runs".
class TessaryControllerTest : public ::testing::Test {
protected:
    void useCollector(const std::string& body) {
        _script = "echo run >> '" + folder.filePath(u"runs"_s).toStdString() + "'\n" + body + "\n";
        _service = std::make_shared<TessaryService>(
            std::make_shared<ScriptCollector>(shellCollector(_script, folder.path())));
    }

    TessaryController& controller() {
        if (!_controller)
            _controller = std::make_unique<TessaryController>(
                [this]() -> const TessaryService& { return *_service; });
        return *_controller;
    }

    int collectorRuns() const {
        QFile runs(folder.filePath(u"runs"_s));
        return runs.open(QIODevice::ReadOnly) ? int(runs.readAll().count('\n')) : 0;
    }

    // The phases published while `load` runs to its end.
    std::vector<SpecsPhase> phasesOfLoad() {
        std::vector<SpecsPhase> phases;
        const auto connection =
            QObject::connect(&controller(), &TessaryController::stateChanged,
                             [&] { phases.push_back(controller().state().phase()); });
        awaitFuture(controller().load(), 30s);
        QObject::disconnect(connection);
        return phases;
    }

    QTemporaryDir folder;

private:
    std::string _script;
    std::shared_ptr<TessaryService> _service;
    std::unique_ptr<TessaryController> _controller;
};

TEST_F(TessaryControllerTest, StartsLoadingWithoutRunningTheCollector) {
    useCollector("printf '{}' > \"$1\"");
    const SpecsState& state = controller().state();
    EXPECT_EQ(state.phase(), SpecsPhase::Loading);
    EXPECT_FALSE(state.inventory());
    EXPECT_FALSE(state.error());
    EXPECT_EQ(&state, &SpecsState::loading());
    EXPECT_EQ(collectorRuns(), 0);
}

TEST_F(TessaryControllerTest, EndsReadyWithTheInventory) {
    useCollector(R"(printf '{"os":{"caption":"Fake OS"}}' > "$1")");
    EXPECT_EQ(phasesOfLoad(), std::vector{SpecsPhase::Ready});
    const SpecsState& state = controller().state();
    ASSERT_TRUE(state.inventory());
    EXPECT_EQ(state.inventory()->sections().at(0).rows.at(0).value, "Fake OS");
    EXPECT_FALSE(state.error());
}

TEST_F(TessaryControllerTest, EndsFailedWithTheFailuresOwnText) {
    useCollector("exit 4");
    EXPECT_EQ(phasesOfLoad(), std::vector{SpecsPhase::Failed});
    EXPECT_EQ(controller().state().error(), u"the collector exited with 4 and wrote nothing"_s);
    EXPECT_FALSE(controller().state().inventory());

    // Not a TessaryException: a type error of the parser.
    useCollector(R"(printf '{"volumes":7}' > "$1")");
    awaitFuture(controller().load(), 30s);
    EXPECT_EQ(controller().state().error(), u"\"volumes\" is a number, not a list"_s);
}

TEST_F(TessaryControllerTest, RetriesThroughLoadingAndDropsTheShownInventory) {
    useCollector("exit 1");
    awaitFuture(controller().load(), 30s);
    ASSERT_EQ(controller().state().phase(), SpecsPhase::Failed);

    useCollector("printf '{}' > \"$1\"");
    EXPECT_EQ(phasesOfLoad(), (std::vector{SpecsPhase::Loading, SpecsPhase::Ready}));

    const QFuture<void> reload = controller().load();
    EXPECT_EQ(controller().state().phase(), SpecsPhase::Loading);
    EXPECT_FALSE(controller().state().inventory());
    awaitFuture(reload, 30s);
    EXPECT_EQ(controller().state().phase(), SpecsPhase::Ready);
}

TEST_F(TessaryControllerTest, RetriesAfterAFailureBeforeTheCollectorRan) {
    useCollector("printf '{}' > \"$1\"");
    // Without its folder the service fails before it starts anything.
    const QString away = folder.path() + u".away"_s;
    ASSERT_TRUE(QDir().rename(folder.path(), away));
    EXPECT_EQ(phasesOfLoad(), std::vector{SpecsPhase::Failed});
    EXPECT_TRUE(controller().state().error()->startsWith(u"could not write"_s));

    ASSERT_TRUE(QDir().rename(away, folder.path()));
    EXPECT_EQ(collectorRuns(), 0);
    EXPECT_EQ(phasesOfLoad(), (std::vector{SpecsPhase::Loading, SpecsPhase::Ready}));
    EXPECT_EQ(collectorRuns(), 1);
}

TEST_F(TessaryControllerTest, IgnoresASecondLoadWhileOneRuns) {
    useCollector("sleep 0.2\nprintf '{}' > \"$1\"");
    const QFuture<void> first = controller().load();
    const QFuture<void> second = controller().load();
    awaitFuture(first, 30s);
    awaitFuture(second, 30s);
    EXPECT_EQ(collectorRuns(), 1);
    EXPECT_EQ(controller().state().phase(), SpecsPhase::Ready);
}

TEST_F(TessaryControllerTest, TurnsAServiceThatCannotBeReadIntoAFailure) {
    TessaryController broken(
        []() -> const TessaryService& { throw ProviderNotOverriddenError("no collector here"); });
    EXPECT_NO_THROW(awaitFuture(broken.load(), 30s).waitForFinished());
    EXPECT_EQ(broken.state().error(), u"no collector here"_s);
}

TEST(TessaryScope, AppStringsFollowTheLanguageInTheSameTurn) {
    auto settings = std::make_shared<MemorySettings>(
        std::initializer_list<std::pair<QString, QString>>{{u"locale"_s, u"de"_s}});
    const LocaleSources sources = fixedLocaleSources();
    MorvekScope frame({.settingsService = settings, .localeSources = sources});
    TessaryScope scope(frame);
    AppStringsProvider& strings = scope.appStringsProvider();
    EXPECT_EQ(&strings.strings(), &AppStringsDe);
    QSignalSpy changes(&strings, &AppStringsProvider::textsChanged);
    frame.morvekLocaleProvider().set(MorvekLocale::ja);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(&strings.strings(), &AppStringsJa);
    EXPECT_EQ(strings.retry(), QString::fromUtf8(AppStringsJa.retry));
    EXPECT_EQ(&scope.tessaryProvider(), &scope.tessaryProvider());
}

} // namespace
