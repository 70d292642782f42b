/*
 * Gives the QML results screen a singleton view of the application's scope. Property reads ask the
 * scope's controller, string provider and saver at the moment of the read, and the controller's
 * and provider's signals are re-emitted as this object's notifications. Load, refresh and cancel
 * pass straight to the controller. The copy methods put text on the clipboard and return a
 * confirmation in the language in force. The section list and the changes summary are the only
 * state held here, built once from the same scope's providers.
 */
#include "ui/results_view/results_view_model.h"

#include "di/tessary_scope.h"
#include "report/report_format.h"
#include "text/qt_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>

#include <stdexcept>

using namespace Qt::StringLiterals;

ResultsViewModel::ResultsViewModel(TessaryScope& scope, QObject* parent)
    : QObject(parent)
    , _scope(scope)
    , _sections(scope.tessaryProvider(), scope.loadRecorderProvider(), scope.appStringsProvider())
    , _changes(scope.loadRecorderProvider(), scope.appStringsProvider()) {
    connect(&scope.tessaryProvider(), &TessaryController::stateChanged, this,
            &ResultsViewModel::stateChanged);
    connect(&scope.tessaryProvider(), &TessaryController::refreshingChanged, this,
            &ResultsViewModel::refreshingChanged);
    connect(&scope.tessaryProvider(), &TessaryController::refreshFailed, this,
            [this](const QString& error) {
                // The prefix is read when the failure arrives, so it is in the language in force
                // then; an empty error gives the prefix alone, otherwise "<prefix>: <error>".
                const QString failed =
                    toQString(_scope.appStringsProvider().strings().refreshFailed);
                Q_EMIT refreshFailed(error.isEmpty() ? failed : failed + u": "_s + error);
            });
    // The summary depends on both the phase and the language, so either of these two signals
    // re-announces it.
    connect(&scope.tessaryProvider(), &TessaryController::stateChanged, this,
            &ResultsViewModel::failureSummaryChanged);
    connect(&scope.appStringsProvider(), &AppStringsProvider::textsChanged, this,
            &ResultsViewModel::failureSummaryChanged);
    connect(&scope.tessaryProvider(), &TessaryController::slowChanged, this,
            &ResultsViewModel::slowChanged);
    connect(&scope.tessaryProvider(), &TessaryController::refreshed, &_changes,
            &ChangesSummary::tellRefresh);
}

// Both engine arguments are unused; without a root scope the factory throws std::logic_error
// rather than returning null.
ResultsViewModel* ResultsViewModel::create(QQmlEngine*, QJSEngine*) {
    TessaryScope* scope = TessaryScope::root();
    if (!scope)
        throw std::logic_error("the views were started without the application's scope");
    return new ResultsViewModel(*scope);
}

SpecsPhase ResultsViewModel::phase() const {
    return _scope.tessaryProvider().state().phase();
}

AppStringsProvider* ResultsViewModel::texts() const {
    return &_scope.appStringsProvider();
}

QString ResultsViewModel::error() const {
    return _scope.tessaryProvider().state().error().value_or(QString());
}

bool ResultsViewModel::refreshing() const {
    return _scope.tessaryProvider().refreshing();
}

ReportSaver* ResultsViewModel::saver() const {
    return &_scope.reportSaverProvider();
}

void ResultsViewModel::saveReport(QQuickItem* from) {
    // A null item, or one not yet in a window, leaves the handle at 0 for the saver.
    QQuickWindow* window = from ? from->window() : nullptr;
    // The view may be the child of a host's window: the platform's dialog finds the top-level
    // window from any of its windows.
    _scope.reportSaverProvider().save(window ? quintptr(window->winId()) : 0);
}

QString ResultsViewModel::failureSummary() const {
    const AppStrings& strings = _scope.appStringsProvider().strings();
    const SpecsState& state = _scope.tessaryProvider().state();
    // Outside the Failed phase the result is empty, whatever reason the state holds.
    if (state.phase() != SpecsPhase::Failed)
        return {};
    return toQString(failureSentence(strings, state.reason()));
}

bool ResultsViewModel::slow() const {
    return _scope.tessaryProvider().isSlow();
}

void ResultsViewModel::load() {
    _scope.tessaryProvider().load();
}

void ResultsViewModel::refresh() {
    _scope.tessaryProvider().refresh();
}

void ResultsViewModel::cancel() {
    _scope.tessaryProvider().cancel();
}

QString ResultsViewModel::copyError() {
    const AppStrings& strings = _scope.appStringsProvider().strings();
    const std::optional<QString> error = _scope.tessaryProvider().state().error();
    // With no error the clipboard is left as it was, and the empty result tells the caller that
    // nothing was copied.
    if (!error)
        return {};
    QGuiApplication::clipboard()->setText(*error);
    return toQString(strings.copied);
}

QString ResultsViewModel::copyReport() {
    // One read of each, kept for the whole copy.
    const AppStrings& strings = _scope.appStringsProvider().strings();
    const std::optional<Tessary> inventory = _scope.tessaryProvider().state().inventory();
    if (!inventory)
        return {};
    // The text report carries no collector text and no header. Its language is the provider's
    // locale, and its changes are the recorder's for this very inventory, in the same strings as
    // the confirmation.
    const ReportContent content{
        .collectorText = {},
        .inventory = *inventory,
        .language = _scope.appStringsProvider().locale(),
        .header = std::nullopt,
        .changes = _scope.loadRecorderProvider().changesFor(*inventory, strings),
    };
    std::string report = writeReport(ReportFormat::text, content);
    report.pop_back(); // the clipboard takes the lines without the file's final line feed
    QGuiApplication::clipboard()->setText(toQString(report));
    return toQString(strings.copied);
}

// The text goes on the clipboard as given, with no cutting to shownLength.
QString ResultsViewModel::copyText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    return toQString(_scope.appStringsProvider().strings().copied);
}
