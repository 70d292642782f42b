// Renders the home screen over a collector's output to a PNG, for looking at it without a display:
//   tessary_home_render [--since earlier.json [--open]]
//                       <collector.json | --linux | --loading | --failing> <locale code>
//                       <light|dark> <out.png> [width height]
// "--linux" runs the real collector of this machine; "--loading" captures a load that never ends;
// "--failing" a collector that exits without output.
// "--since" shows the changes from an earlier look (recorded three days before) at that output,
// "--open" with the list of changes open.
#include "app/app_providers/morvek_scope.h"
#include "app_spec/tessary_app_spec.h"
#include "di/tessary_scope.h"
#include "fake_collector.h"
#include "logic/parser/inventory_parser.h"
#include "memory_settings.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <ctime>
#include <optional>

Q_IMPORT_QML_PLUGIN(Morvek_CorePlugin)
Q_IMPORT_QML_PLUGIN(TessaryPlugin)

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    std::optional<QString> earlier;
    if (args.size() > 2 && args[1] == u"--since") {
        earlier = args[2];
        args.remove(1, 2);
    }
    const bool openChanges = earlier && args.size() > 1 && args[1] == u"--open";
    if (openChanges)
        args.remove(1);
    if (args.size() != 5 && args.size() != 7) {
        std::fprintf(stderr,
                     "usage: %s [--since earlier.json [--open]] "
                     "<collector.json|--linux|--loading|--failing> "
                     "<locale> <light|dark> <out.png> [width height]\n",
                     argv[0]);
        return 2;
    }
    const QSize size =
        args.size() == 7 ? QSize(args[5].toInt(), args[6].toInt()) : QSize(1100, 760);

    FakeCollector fake;
    std::shared_ptr<const TessaryService> service;
    const bool loading = args[1] == u"--loading";
    if (args[1] == u"--linux") {
        service = std::make_shared<const TessaryService>();
    } else if (loading) {
        fake.hold();
        service = fake.service();
    } else if (args[1] == u"--failing") {
        fake.failWithoutOutput();
        service = fake.service();
    } else {
        fake.respondWithFile(args[1]);
        service = fake.service();
    }
    auto settings =
        std::make_shared<MemorySettings>(std::initializer_list<std::pair<QString, QString>>{
            {u"locale"_s, args[2]}, {u"themeMode"_s, args[3]}});
    MorvekScope frame({.appSpec = tessaryAppSpec(), .settingsService = settings});
    MorvekScope::setRoot(&frame);
    // The earlier look goes into a history of this run's own.
    QTemporaryDir history;
    const HistoryPlace place{historyFileIn(history.path().toStdString())};
    if (earlier) {
        QFile file(*earlier);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qUtf8Printable(*earlier));
            return 1;
        }
        const std::string text = file.readAll().toStdString();
        recordLoadIn(place, text, parseSpecsJson(text), std::time(nullptr) - 3 * 86400, "0.1.0");
    }
    TessaryScope scope(frame, service, earlier ? std::optional(place) : std::nullopt);
    TessaryScope::setRoot(&scope);

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral(MORVEK_QML_IMPORT_PATH));
    view.resize(size);
    QQmlComponent component(view.engine());
    component.setData(R"(
        import QtQuick
        import Morvek.Core
        import Tessary
        MorvekApp {
            anchors.fill: parent
            home: Component { TessaryHome {} }
        })",
                      QUrl());
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(component.errorString()));
        return 1;
    }
    root->setParentItem(view.contentItem());
    view.show();

    const auto capture = [&] {
        const bool saved = view.grabWindow().save(args[4]);
        app.exit(saved ? 0 : 1);
    };
    // Once the load has ended (or, for the loading view, once it runs), give the views a moment
    // to settle, then capture.
    if (loading)
        QTimer::singleShot(600, &app, capture);
    if (earlier) {
        // The history answers after the cards are on show.
        QObject::connect(&scope.loadRecorderProvider(), &LoadRecorder::recorded, &app, [&] {
            if (auto* changes = root->findChild<QQuickItem*>(u"changesView"_s); changes)
                changes->setProperty("expanded", openChanges);
            QTimer::singleShot(400, &app, capture);
        });
    } else {
        QObject::connect(&scope.tessaryProvider(), &TessaryController::stateChanged, &app, [&] {
            if (scope.tessaryProvider().state().phase() != SpecsPhase::Loading)
                QTimer::singleShot(400, &app, capture);
        });
    }
    const int status = app.exec();
    fake.release();
    return status;
}
