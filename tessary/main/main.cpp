// The application library's entry point: the engine loads data/app.so and calls it once.

#include "app/app_providers/morvek_scope.h"
#include "app_spec/tessary_app_id.h"
#include "app_spec/tessary_app_spec.h"
#include "di/tessary_scope.h"
#include "engine/plugin_registry.h"
#include "logic/history/history_place.h"
#include "platform/process_cpu_time.h"
#include "settings/settings_folder.h"
#include "ui/app/morvek_bootstrap.h"
#include "ui/home/tessary_home.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <exception>
#include <memory>
#include <optional>

Q_IMPORT_QML_PLUGIN(Morvek_CorePlugin)
Q_IMPORT_QML_PLUGIN(TessaryPlugin)

namespace {

// Off unless asked for (QT_LOGGING_RULES="morvek.startup.info=true"): the moment the ready view's
// first frame is on screen, for the start-up benchmark.
Q_LOGGING_CATEGORY(startup, "morvek.startup", QtWarningMsg)

// Also which of the window's frames that was (the first, when the load ended before any frame) and
// the CPU time spent until then where the system reports it.
void reportFirstReadyFrame(TessaryController& controller, QQuickWindow* window) {
    if (!startup().isInfoEnabled())
        return;
    auto frames = std::make_shared<int>(0);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [frames] { ++*frames; });
    QObject::connect(
        &controller, &TessaryController::stateChanged, window, [&controller, window, frames] {
            if (controller.state().phase() != SpecsPhase::Ready)
                return;
            QObject::connect(
                window, &QQuickWindow::frameSwapped, window,
                [frames] {
                    qCInfo(startup, "ready frame at %lld ms since the epoch, frame %d, CPU %lld us",
                           QDateTime::currentMSecsSinceEpoch(), *frames, processCpuMicroseconds());
                },
                Qt::SingleShotConnection);
        });
}

// The first load runs while the views are built. Where it ends before they are in place (the
// Linux collector takes a few milliseconds, building the views tens), its result is taken in as
// they are placed, before the first frame: that frame shows the cards, not a loading view.
void startFirstLoad(TessaryController& controller, QQuickWindow* window) {
    controller.load();
    QObject::connect(
        window->contentItem(), &QQuickItem::childrenChanged, &controller,
        // The load's continuations are queued on the controller; nothing else is delivered early.
        [&controller] { QCoreApplication::sendPostedEvents(&controller, QEvent::MetaCall); },
        Qt::SingleShotConnection);
}

// Off unless asked for (QT_LOGGING_RULES="tessary.load.info=true"): how each load ended, where
// the window's text cannot be read (a support log, the tests of the installed program).
Q_LOGGING_CATEGORY(loadOutcome, "tessary.load", QtWarningMsg)

void reportLoadOutcomes(TessaryController& controller) {
    if (!loadOutcome().isInfoEnabled())
        return;
    QObject::connect(&controller, &TessaryController::stateChanged, &controller, [&controller] {
        const SpecsState& state = controller.state();
        if (state.phase() == SpecsPhase::Ready)
            qCInfo(loadOutcome, "ready: %lld sections",
                   static_cast<long long>(state.inventory()->sections().size()));
        else if (state.phase() == SpecsPhase::Failed)
            qCInfo(loadOutcome, "failed: %s", qUtf8Printable(state.error().value_or(QString())));
    });
}

} // namespace

extern "C" Q_DECL_EXPORT int morvek_app_main(const engine::EntryContext* context) {
    try {
        MorvekBootstrap::run(
            tessaryAppSpec(), *context, tessaryHome(), [context](MorvekScope& frame) {
                // The application's providers live as long as the frame's.
                const std::optional<HistoryPlace> history = thisMachinesHistoryPlace(tessaryAppId);
                if (!history)
                    qWarning("no history is kept: %s", missingStateFolderReason().data());
                auto* scope =
                    new TessaryScope(frame, std::make_shared<const TessaryService>(), history);
                scope->setParent(&frame);
                TessaryScope::setRoot(scope);
                reportFirstReadyFrame(scope->tessaryProvider(), context->window);
                reportLoadOutcomes(scope->tessaryProvider());
                startFirstLoad(scope->tessaryProvider(), context->window);
            });
        return 0;
    } catch (const std::exception& error) {
        qCritical("could not start: %s", error.what());
        return 1;
    }
}
