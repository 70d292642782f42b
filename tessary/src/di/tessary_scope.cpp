/*
 * Creates each provider on first request and wires it to the others and to the frame's scope.
 * Asking for the report saver first therefore builds the controller, the load recorder and the
 * strings along with it.
 */
#include "di/tessary_scope.h"

#include "app/app_providers/morvek_scope.h"

namespace {

// Set by setRoot(); the destructor clears it only when the installed scope itself dies, so root()
// does not return a destroyed scope.
TessaryScope* rootScope = nullptr;

} // namespace

TessaryScope::TessaryScope(MorvekScope& frame, std::shared_ptr<const TessaryService> service,
                           std::optional<HistoryPlace> history, QObject* parent)
    : QObject(parent)
    , _frame(frame)
    , _service(std::move(service))
    , _history(std::move(history)) {}

TessaryScope::~TessaryScope() {
    if (rootScope == this)
        rootScope = nullptr;
}

LoadRecorder& TessaryScope::loadRecorderProvider() {
    if (!_loadRecorder)
        _loadRecorder = std::make_unique<LoadRecorder>(tessaryProvider(), _history);
    return *_loadRecorder;
}

TessaryController& TessaryScope::tessaryProvider() {
    // The lambda asks the scope for its service at each load; it captures this, which holds
    // because the scope owns the controller.
    if (!_controller)
        _controller = std::make_unique<TessaryController>(
            [this]() -> const TessaryService& { return tessaryServiceProvider(); });
    return *_controller;
}

AppStringsProvider& TessaryScope::appStringsProvider() {
    if (!_appStrings)
        _appStrings = std::make_unique<AppStringsProvider>(_frame.morvekLocaleProvider());
    return *_appStrings;
}

ReportSaver& TessaryScope::reportSaverProvider() {
    if (!_reportSaver)
        _reportSaver =
            std::make_unique<ReportSaver>(tessaryProvider(), loadRecorderProvider(),
                                          appStringsProvider(), _frame.settingsServiceProvider());
    return *_reportSaver;
}

TessaryScope* TessaryScope::root() {
    return rootScope;
}

void TessaryScope::setRoot(TessaryScope* scope) {
    rootScope = scope;
}
