#include "app/app_providers/morvek_scope.h"
#include "app_spec/app_spec.h"
#include "di/tessary_scope.h"
#include "fake_collector.h"
#include "memory_settings.h"
#include "test_frame.h"
#include "ui/home/tessary_home.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlError>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>
#include <optional>

Q_IMPORT_QML_PLUGIN(Morvek_CorePlugin)
Q_IMPORT_QML_PLUGIN(TessaryPlugin)

using namespace Qt::StringLiterals;

// The system clipboard as the tests read it; the offscreen platform keeps it in the process.
class Clipboard : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE QString text() const { return QGuiApplication::clipboard()->text(); }
    Q_INVOKABLE void setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
};

// The faces start-up prepares for the first view, as "size/weight" or "size/icon".
class PreparedFaces : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE QStringList names() const {
        QStringList names;
        for (const MorvekFace& face : frameFaces() + tessaryHome().faces)
            names << QString::number(face.pixelSize) + u'/' +
                         (face.icon ? u"icon"_s : QString::number(face.weight));
        return names;
    }
};

// When a load counts as slow, shorter for the tests that wait for it.
class LoadTiming : public QObject {
    Q_OBJECT

public:
    explicit LoadTiming(TessaryController& controller)
        : _controller(controller) {}
    Q_INVOKABLE void setSlowAfter(int milliseconds) {
        _controller.setSlowAfter(std::chrono::milliseconds(milliseconds));
    }

private:
    TessaryController& _controller;
};

// Where the loads are recorded: nowhere until a test starts a history of its own, so that the
// other tests' cards show no changes.
class History : public QObject {
    Q_OBJECT
    Q_PROPERTY(int records READ records NOTIFY recordsChanged FINAL)

public:
    explicit History(LoadRecorder& recorder)
        : _recorder(recorder) {
        connect(&recorder, &LoadRecorder::recorded, this, [this] {
            ++_records;
            Q_EMIT recordsChanged();
        });
    }
    int records() const { return _records; }

    // Records the loads from now on in a new, empty history.
    Q_INVOKABLE void start() {
        _folder.emplace();
        _recorder.setPlace(HistoryPlace{historyFileIn(_folder->path().toStdString())});
    }
    Q_INVOKABLE void stop() { _recorder.setPlace(std::nullopt); }

Q_SIGNALS:
    void recordsChanged();

private:
    LoadRecorder& _recorder;
    std::optional<QTemporaryDir> _folder;
    int _records = 0;
};

// Gives the fake collector the fixtures by name.
class FixtureCollector : public FakeCollector {
    Q_OBJECT

public:
    Q_INVOKABLE void respondWithFixture(const QString& name) {
        respondWithFile(QStringLiteral(TESSARY_TEST_DATA_DIR) + u'/' + name);
    }
};

// Each test file gets scopes of its own: English saved, the light theme of a system without a
// portal, links recorded instead of opened, and a collector that fails until a test says
// otherwise.
class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine) {
        // No desktop portal answers: a save goes through the toolkit's dialog, which the tests
        // drive.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        _collector = std::make_unique<FixtureCollector>();
        _frame =
            std::make_unique<MorvekScope>(
                MorvekScope::Overrides{
                    .appSpec = testAppSpec(),
                    .settingsService = std::make_shared<MemorySettings>(
                        std::initializer_list<std::pair<QString, QString>>{{u"locale"_s, u"en"_s}}),
                    .localeSources = fixedLocaleSources(),
                    .urlOpener =
                        [this](const QString& url) {
                            _openedUrls << url;
                            return QtFuture::makeReadyFuture();
                        },
                });
        MorvekScope::setRoot(_frame.get());
        _scope = std::make_unique<TessaryScope>(*_frame, _collector->service());
        TessaryScope::setRoot(_scope.get());
        _loadTiming = std::make_unique<LoadTiming>(_scope->tessaryProvider());
        _history = std::make_unique<History>(_scope->loadRecorderProvider());
        qmlRegisterSingletonInstance("TessaryTest", 1, 0, "History", _history.get());
        qmlRegisterSingletonInstance("TessaryTest", 1, 0, "LoadTiming", _loadTiming.get());
        qmlRegisterSingletonInstance("TessaryTest", 1, 0, "Collector", _collector.get());
        qmlRegisterSingletonInstance("TessaryTest", 1, 0, "Clipboard", &_clipboard);
        qmlRegisterSingletonInstance("TessaryTest", 1, 0, "PreparedFaces", &_preparedFaces);
        engine->addImportPath(QStringLiteral(MORVEK_QML_IMPORT_PATH));
        // A warning of the engine (a binding loop, a type error) is a fault in the views, even
        // where the test's own checks pass.
        connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError>& warnings) {
            _engineWarnings += static_cast<int>(warnings.size());
        });
    }

    void cleanupTestCase() {
        if (_engineWarnings > 0)
            qFatal("the views printed %d QML warnings (above)", _engineWarnings);
        _loadTiming.reset();
        _history.reset();
        _scope.reset();
        _frame.reset();
        _collector.reset();
    }

private:
    QStringList _openedUrls;
    Clipboard _clipboard;
    PreparedFaces _preparedFaces;
    std::unique_ptr<FixtureCollector> _collector;
    std::unique_ptr<MorvekScope> _frame;
    std::unique_ptr<TessaryScope> _scope;
    std::unique_ptr<LoadTiming> _loadTiming;
    std::unique_ptr<History> _history;
    int _engineWarnings = 0;
};

QUICK_TEST_MAIN_WITH_SETUP(tessary_qml, Setup)

#include "qml_test_setup.moc"
