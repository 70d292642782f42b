// Renders the shell around a placeholder body to a PNG, for looking at it without a display:
//   morvek_shell_render <locale code> <light|dark> <out.png> [language|about]
#include "app/app_providers/morvek_scope.h"
#include "app_spec/app_spec.h"
#include "memory_settings.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

// Links in the statically built core QML plugin, so the inline component's "import Morvek.Core"
// resolves.
Q_IMPORT_QML_PLUGIN(Morvek_CorePlugin)

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    // A platform the caller set is kept. Otherwise the offscreen one lets the window render and be
    // grabbed without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The list includes the program name, so four entries mean the locale, theme and output path
    // were given.
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: %s <locale> <light|dark> <out.png> [language|about]\n",
                     argv[0]);
        return 2;
    }
    // The locale and theme mode reach the shell through in-memory settings, read as if the user
    // had saved them.
    auto settings =
        std::make_shared<MemorySettings>(std::initializer_list<std::pair<QString, QString>>{
            {u"locale"_s, args[1]}, {u"themeMode"_s, args[2]}});
    MorvekScope scope({.appSpec = AppSpec{u"tessary"_s,
                                          u"Tessary"_s,
                                          u"0.1.0"_s,
                                          u"Morvek"_s,
                                          u"https://morvek.example"_s,
                                          {1100, 760},
                                          {680, 480}},
                       .settingsService = settings});
    // Set as the root before the component is created below, so it is in place when the shell's
    // views are built.
    MorvekScope::setRoot(&scope);

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral(MORVEK_QML_IMPORT_PATH));
    view.resize(1100, 760);
    QQmlComponent component(view.engine());
    component.setData(R"(
        import QtQuick
        import Morvek.Core
        MorvekApp {
            anchors.fill: parent
            home: Component {
                MorvekShell {
                    Text {
                        anchors.centerIn: parent
                        text: "Placeholder body"
                        color: Frame.theme.onSurface
                    }
                }
            }
        })",
                      QUrl());
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(component.errorString()));
        return 1;
    }
    // component.create() gives an item outside any window. Parenting it to the view's content item
    // puts it in the scene and gives anchors.fill a parent to fill.
    root->setParentItem(view.contentItem());
    view.show();
    // Opens a menu or the about dialog the way a click would, once the views are up.
    if (args.size() > 4) {
        // The lambda captures args and root by reference; both live in main until app.exec()
        // returns. The click comes at 200 ms, the about entry another 200 ms later, and the grab
        // at 1200 ms.
        QTimer::singleShot(200, [&] {
            // Any fourth argument other than "about" opens the language menu.
            const char* button = args[4] == u"about" ? "overflowButton" : "languageButton";
            if (auto* item = root->findChild<QObject*>(QString::fromLatin1(button)))
                QMetaObject::invokeMethod(item, "clicked");
            if (args[4] == u"about") {
                // The menu makes its entries as it opens: its first is the about entry.
                QTimer::singleShot(200, [root] {
                    QQuickItem* entry = nullptr;
                    if (auto* menu = root->findChild<QObject*>(u"overflowMenu"_s))
                        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry),
                                                  Q_ARG(int, 0));
                    if (entry)
                        QMetaObject::invokeMethod(entry, "triggered");
                });
            }
        });
    }
    // Without a menu to open, 600 ms is enough. The exit code is 0 only if the PNG was saved, with
    // the format chosen from the file's suffix.
    QTimer::singleShot(args.size() > 4 ? 1200 : 600, [&] {
        const bool saved = view.grabWindow().save(args[3]);
        app.exit(saved ? 0 : 1);
    });
    return app.exec();
}
