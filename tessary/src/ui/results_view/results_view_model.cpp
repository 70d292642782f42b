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

void ResultsViewModel::load() {
    _scope.tessaryProvider().load();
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
