#pragma once

#include "logic/history/history_place.h"
#include "logic/models/tessary.h"
#include "report/report_content.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <optional>
#include <stop_token>

class TessaryController;

// A load of this machine as the history answered it: the inventory and its comparison with the
// latest earlier state that differs.
struct RecordedLoad {
    Tessary inventory;
    LoadComparison comparison;
};

// Records every successful load of the controller in the history, off the UI thread, and keeps
// the answer for the latest load. The cards show before the answer: reading and writing the file,
// or waiting for another process's record of it, never delays them, and a history that cannot be
// read or written never fails a load.
class LoadRecorder : public QObject {
    Q_OBJECT

public:
    // Without a place nothing is recorded.
    LoadRecorder(TessaryController& controller, std::optional<HistoryPlace> place,
                 QObject* parent = nullptr);
    // Waits for a record under way: the file is never left to a thread that outlives the program.
    // A record still waiting for the history's lock gives up at once.
    ~LoadRecorder() override;

    // The latest load's record once it is done; none before, and none when the latest load
    // could not be recorded.
    const std::optional<RecordedLoad>& latest() const { return _latest; }
    // Whether the latest load's record is under way: recorded() is still to come for it.
    bool recording() const { return _recording; }

    // For tests: where the loads from now on are recorded; none records nothing.
    void setPlace(std::optional<HistoryPlace> place);

    // The changes a report of `inventory` ends with, titled in the language of `strings`: those
    // of the latest record when it is of that inventory and found changes; none otherwise.
    std::optional<ReportChanges> changesFor(const Tessary& inventory,
                                            const AppStrings& strings) const;

Q_SIGNALS:
    void recorded();

private:
    void _record();

    TessaryController& _controller;
    std::optional<HistoryPlace> _place;
    std::optional<RecordedLoad> _latest;
    // The sections of the load recorded last, to tell a new load from the same one published
    // again.
    const void* _recordedSections = nullptr;
    // Counts records, so that one overtaken by a newer load is ignored.
    unsigned _recordNumber = 0;
    bool _recording = false;
    // One record at a time, in the order of the loads: they would only wait for each other's lock.
    QThreadPool _pool;
    std::stop_source _stop;
};
