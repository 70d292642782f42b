#include "ui/results_view/results_view_model.h"

#include "di/tessary_scope.h"
#include "report/plain_text_report.h"
#include "text/qt_text.h"

#include <QClipboard>
#include <QGuiApplication>

#include <stdexcept>

using namespace Qt::StringLiterals;

ResultsViewModel::ResultsViewModel(TessaryScope& scope, QObject* parent)
    : QObject(parent)
    , _scope(scope)
    , _sections(scope.tessaryProvider(), scope.appStringsProvider()) {
    connect(&scope.tessaryProvider(), &TessaryController::stateChanged, this,
            &ResultsViewModel::stateChanged);
    connect(&scope.tessaryProvider(), &TessaryController::stateChanged, this,
            &ResultsViewModel::failureSummaryChanged);
    connect(&scope.appStringsProvider(), &AppStringsProvider::textsChanged, this,
            &ResultsViewModel::failureSummaryChanged);
    connect(&scope.tessaryProvider(), &TessaryController::slowChanged, this,
            &ResultsViewModel::slowChanged);
}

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

QString ResultsViewModel::failureSummary() const {
    const AppStrings& strings = _scope.appStringsProvider().strings();
    const SpecsState& state = _scope.tessaryProvider().state();
    if (state.phase() != SpecsPhase::Failed)
        return {};
    switch (state.reason()) {
    case CollectionFailure::collectorMissing:
        return toQString(strings.failedNoPowerShell);
    case CollectionFailure::collectorWroteNothing:
        return toQString(strings.failedNothingWritten);
    case CollectionFailure::unreadableOutput:
        return toQString(strings.failedUnreadable);
    case CollectionFailure::nothingFound:
        return toQString(strings.failedNothingFound);
    case CollectionFailure::stopped:
        return toQString(strings.failedStopped);
    case CollectionFailure::other:
        break;
    }
    return {};
}

bool ResultsViewModel::slow() const {
    return _scope.tessaryProvider().isSlow();
}

void ResultsViewModel::load() {
    _scope.tessaryProvider().load();
}

void ResultsViewModel::cancel() {
    _scope.tessaryProvider().cancel();
}

QString ResultsViewModel::copyError() {
    const AppStrings& strings = _scope.appStringsProvider().strings();
    const std::optional<QString> error = _scope.tessaryProvider().state().error();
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
    QGuiApplication::clipboard()->setText(toQString(Report::plainTextReport(*inventory, strings)));
    return toQString(strings.copied);
}
