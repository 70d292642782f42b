#pragma once

#include "di/tessary_controller.h"
#include "l10n/app_strings_provider.h"
#include "logic/history/load_recorder.h"
#include "logic/saving/report_saver.h"
#include "logic/service/tessary_service.h"

#include <QObject>

#include <memory>
#include <optional>

class MorvekScope;

// The application's providers, beside the frame's root scope: the collector service, the load
// controller, the record of loads in the history, the application's texts in the current language
// and the saving of reports. Each is created on first use and kept for the life of the scope.
class TessaryScope : public QObject {
    Q_OBJECT

public:
    // Loads are recorded in the history at `history`; without one, nothing is recorded.
    explicit TessaryScope(
        MorvekScope& frame,
        std::shared_ptr<const TessaryService> service = std::make_shared<const TessaryService>(),
        std::optional<HistoryPlace> history = std::nullopt, QObject* parent = nullptr);
    ~TessaryScope() override;

    const TessaryService& tessaryServiceProvider() const { return *_service; }
    TessaryController& tessaryProvider();
    LoadRecorder& loadRecorderProvider();
    AppStringsProvider& appStringsProvider();
    ReportSaver& reportSaverProvider();

    // The scope the views read from: the one the start-up (or a test) installed, or null.
    static TessaryScope* root();
    static void setRoot(TessaryScope* scope);

private:
    MorvekScope& _frame;
    std::shared_ptr<const TessaryService> _service;
    std::optional<HistoryPlace> _history;
    std::unique_ptr<TessaryController> _controller;
    std::unique_ptr<LoadRecorder> _loadRecorder;
    std::unique_ptr<AppStringsProvider> _appStrings;
    std::unique_ptr<ReportSaver> _reportSaver;
};
