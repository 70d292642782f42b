#include "ui/app/morvek_bootstrap.h"

#include "app/app_providers/morvek_scope.h"
#include "engine/plugin_interfaces.h"
#include "engine/plugin_registry.h"
#include "services/settings/json_settings_service.h"
#include "services/settings/settings_directory.h"
#include "services/settings/unsaved_settings_service.h"
#include "ui/accessibility/heading_levels.h"
#include "ui/app/window_placement_keeper.h"
#include "ui/components/morvek_icon_font.h"

#include <QColor>
#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

// A window-management request that reports failure throws.
void require(bool done, const char* request) {
    if (!done)
        throw std::runtime_error(std::string("window manager: ") + request + " failed");
}

// Size and centre, or where the window was left, then limits, background, taskbar entry and title,
// then show and focus; from then on `keeper` keeps where the window is. Start-up goes on whatever
// happens here: the window then keeps what the host gave it.
void prepareWindow(const AppSpec& spec, QObject* plugins, WindowPlacementKeeper& keeper) {
    try {
        auto* manager = qobject_cast<engine::WindowManagerInterface*>(
            plugins ? plugins->findChild<QObject*>(QStringLiteral("window_manager")) : nullptr);
        if (!manager)
            throw std::runtime_error("no window manager");
        require(manager->ensureInitialized(), "ensureInitialized");
        const engine::WindowOptions options{
            .size = spec.defaultSize.toSize(),
            .centre = true,
            .placement = keeper.saved(),
            .minimumSize = spec.minSize.toSize(),
            .background = QColor(0, 0, 0, 0),
            .skipTaskbar = false,
            .title = spec.title,
        };
        // Runs on its own from the event loop: a failure there is reported and changes nothing
        // else.
        const auto showAndFocus = [manager] {
            try {
                require(manager->show(), "show");
                require(manager->focus(), "focus");
            } catch (const std::exception& error) {
                qWarning("%s", error.what());
            }
        };
        require(manager->waitUntilReadyToShow(options, showAndFocus), "waitUntilReadyToShow");
        keeper.watch(*manager);
    } catch (const std::exception& error) {
        // A window the plug-in could not prepare is still a working window: start-up goes on.
        qWarning("the window keeps the host's size and title: %s", error.what());
    }
}

// The settings store in `directory`. When the folder cannot be made, the program still starts,
// with settings that last for this run only; the shell says so, with the reason.
std::shared_ptr<SettingsService> openSettings(const QString& directory) {
    try {
        return std::make_shared<JsonSettingsService>(directory);
    } catch (const std::filesystem::filesystem_error& error) {
        const QString reason = QString::fromStdString(error.code().message()) +
                               QStringLiteral(" (") + directory + QLatin1Char(')');
        qWarning("settings will not be saved: %s", qUtf8Printable(reason));
        return std::make_shared<UnsavedSettingsService>(reason);
    }
}

} // namespace

void MorvekBootstrap::run(const AppSpec& spec, const engine::EntryContext& context,
                          const MorvekHome& home, const std::function<void(MorvekScope&)>& extend) {
    // Reading the system's font list, then making the faces, takes about as long as loading the
    // views' types, and neither needs the other: the types load on the engine's loader thread
    // meanwhile. The font list is read on a thread of its own, joined on the way out of here
    // whatever happens (where the host has read it already, that is at once).
    std::jthread fontList([] { QFontDatabase::families(); });
    const QQmlComponent frameTypes(
        context.qmlEngine, QUrl(QStringLiteral("qrc:/qt/qml/Morvek/Core/src/ui/app/MorvekApp.qml")),
        QQmlComponent::Asynchronous);
    // The home's own types as well, where it names its file.
    const QQmlComponent homeTypes(context.qmlEngine, home.file, QQmlComponent::Asynchronous);
    // The settings first: they hold where the window was left.
    std::shared_ptr<SettingsService> settings = openSettings(settingsDirectory(spec));
    prepareWindow(spec, context.plugins,
                  *new WindowPlacementKeeper(settings, spec.minSize.toSize(), context.qmlEngine));

    // The scope lives as long as the views that read it.
    auto* scope =
        new MorvekScope({.appSpec = spec, .settingsService = settings}, context.qmlEngine);
    MorvekScope::setRoot(scope);
    if (extend)
        extend(*scope);

    fontList.join();
    // Before any view: the font database then changes while no text uses a font.
    MorvekIconFont::family();
    useOneLatinFont();
    prepareFaces(frameFaces() + home.faces);
    installHeadingLevels();

    // The module and type names are the application's own constants, never outside input. The
    // types still loading are waited for here.
    QQmlComponent root(context.qmlEngine);
    root.setData(QStringLiteral("import QtQuick\nimport Morvek.Core\nimport %1\n"
                                "MorvekApp { anchors.fill: parent; home: Component { %2 {} } }")
                     .arg(home.module, home.type)
                     .toUtf8(),
                 QUrl());
    auto* app = qobject_cast<QQuickItem*>(root.create());
    if (!app)
        throw std::runtime_error(root.errorString().toStdString());
    app->setParent(context.window->contentItem());
    app->setParentItem(context.window->contentItem());
}
