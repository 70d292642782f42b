#pragma once

#include "logic/service/script_collector.h"
#include "logic/service/tessary_service.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>
#include <string>

// A collector for the view tests and the render tool: a small sh script run by the real service
// in a temporary folder and steered through files beside it. A run writes the JSON given last,
// or exits 1 without output when there is none, and waits first while the collector is held.
class FakeCollector : public QObject {
    Q_OBJECT

public:
    FakeCollector();
    ~FakeCollector() override;

    // A service that runs this collector; it must not outlive the collector.
    std::shared_ptr<const TessaryService> service() const;

    Q_INVOKABLE void respondWith(const QString& json);
    Q_INVOKABLE void respondWithFile(const QString& path);
    Q_INVOKABLE void failWithoutOutput();
    // Runs from now on wait until release(); one already waiting goes on at release().
    Q_INVOKABLE void hold();
    Q_INVOKABLE void release();
    // Without its folder a load fails before the collector runs, as it does when the folder
    // cannot be written; restoreFolder() brings the folder back as it was.
    Q_INVOKABLE void removeFolder();
    Q_INVOKABLE void restoreFolder();
    // Whether a load is under way: it makes its run folder before it starts the process.
    Q_INVOKABLE bool loadStarted() const;
    // Processes started so far.
    Q_INVOKABLE int runs() const;

private:
    QString _file(const QString& name) const;

    QTemporaryDir _folder;
    std::string _script;
};
