#include "app/app_providers/morvek_scope.h"
#include "app_spec/app_spec.h"
#include "memory_settings.h"
#include "platform/url_opener.h"
#include "test_frame.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <exception>
#include <memory>

Q_IMPORT_QML_PLUGIN(Morvek_CorePlugin)

using namespace Qt::StringLiterals;

// What the views did outside themselves: the addresses they opened and the settings they saved.
class Probe : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList openedUrls MEMBER openedUrls NOTIFY changed)
    Q_PROPERTY(QStringList settingsWrites READ settingsWrites NOTIFY changed)
    // While set, no browser takes a link: opening fails as it does on a machine without one.
    Q_PROPERTY(bool failOpening MEMBER failOpening NOTIFY changed)

public:
    QStringList settingsWrites() const { return settings->writes; }

    QStringList openedUrls;
    bool failOpening = false;
    std::shared_ptr<MemorySettings> settings = std::make_shared<MemorySettings>(
        std::initializer_list<std::pair<QString, QString>>{{u"locale"_s, u"en"_s}});

Q_SIGNALS:
    void changed();
};

// Each test file gets a root scope of its own: English, following the system's light theme, a
// maker at https://maker.example, and links recorded instead of opened.
class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine) {
        _probe = new Probe;
        _scope = std::make_unique<MorvekScope>(MorvekScope::Overrides{
            .appSpec = testAppSpec(),
            .settingsService = _probe->settings,
            .localeSources = fixedLocaleSources(),
            .urlOpener =
                [probe = _probe](const QString& url) {
                    if (probe->failOpening) {
                        QFutureInterface<void> failed(QFutureInterfaceBase::Started);
                        failed.reportException(std::make_exception_ptr(OpenUrlError("no browser")));
                        failed.reportFinished();
                        return failed.future();
                    }
                    probe->openedUrls << url;
                    Q_EMIT probe->changed();
                    return QtFuture::makeReadyFuture();
                },
        });
        MorvekScope::setRoot(_scope.get());
        connect(&_scope->morvekLocaleProvider(), &MorvekLocaleController::stateChanged, _probe,
                &Probe::changed);
        qmlRegisterSingletonInstance("MorvekTest", 1, 0, "Probe", _probe);
        engine->addImportPath(QStringLiteral(MORVEK_QML_IMPORT_PATH));
    }

    void cleanupTestCase() { _scope.reset(); }

private:
    Probe* _probe = nullptr;
    std::unique_ptr<MorvekScope> _scope;
};

QUICK_TEST_MAIN_WITH_SETUP(morvek_core_qml, Setup)

#include "qml_test_setup.moc"
