// The Linux host: the same start-up as the Windows host, on Qt's own top-level window. It opens
// the engine's view hidden, registers the plug-ins, shows the window at the first frame and runs
// the event loop until the window is closed.

#include "engine/embedding.h"
#include "screen_retriever.h"
#include "session_bus.h"
#include "single_instance.h"
#include "terminal_answers.h"
#include "window_manager.h"
#include "window_system.h"

#include <QDBusConnection>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QWindow>

#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

namespace {

// The project in the data folder beside the executable, wherever the program is started from.
engine::Project projectBeside(const QString& executableFolder, const QStringList& arguments) {
    const QDir data(QDir(executableFolder).filePath(QStringLiteral("data")));
    engine::Project project{
        .assetsPath = data.filePath(QStringLiteral("ui_assets")).toStdString(),
        .applicationLibraryPath = data.filePath(QStringLiteral("app.so")).toStdString(),
        .arguments = {},
    };
    for (const QString& argument : arguments.mid(1))
        project.arguments.push_back(argument.toStdString());
    return project;
}

// Without a GPU, OpenGL here is a software rasteriser that costs more time and memory than Qt
// Quick's own software renderer does for a window of static cards; the user's choice in
// QT_QUICK_BACKEND still wins.
void chooseRenderer() {
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        return;
    const QDir devices(QStringLiteral("/dev/dri"));
    if (devices.entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

// The base-directory rules call a relative path in these variables invalid, to be ignored. Qt
// would take it relative to the working folder and make folders there ("-rel", "a/b").
void ignoreRelativeBaseDirectories() {
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                             "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        const char* value = std::getenv(name);
        if (value && value[0] != '/')
            ::unsetenv(name);
    }
}

// Window managers and task switchers show it; without it they show a generic one. One size, which
// they scale: each further size costs start-up time to decode. Read as the PNG it is: a reader left
// to detect the format loads every image format plug-in to ask it first.
QIcon windowIcon() {
    QImageReader reader(QStringLiteral(":/tessary/tessary-64.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

void registerPlugins(engine::Engine* engine) {
    screenRetrieverRegister(engine::registrarFor(engine, "screen_retriever"));
    windowManagerRegister(engine::registrarFor(engine, "window_manager"));
}

} // namespace

int main(int argc, char** argv) {
    ignoreRelativeBaseDirectories();
    chooseWindowSystem();
    if (const std::optional<int> answered = answerOnTerminal(argc, argv))
        return *answered;
    setAsideSilentSessionBus();
    QGuiApplication app(argc, argv);
    // The system's font list is read while the window and the views are set up, which need it
    // only once the first view is laid out.
    std::jthread fontList([] { QFontDatabase::families(); });
    // The accessibility bridge connects to the session bus as the event loop starts and waits for
    // the bus to answer; connected here, that wait is off the window's thread.
    std::jthread sessionBus([] { QDBusConnection::sessionBus(); });
    chooseRenderer();
    // The application id names the X11 window class (from the application name) and the Wayland
    // app_id (from the desktop file name): the desktop matches the window to its menu entry and
    // icon by them.
    QGuiApplication::setApplicationName(QStringLiteral(TESSARY_APP_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSARY_APP_ID));
    QGuiApplication::setWindowIcon(windowIcon());
    // A window of an earlier start comes forward instead of a second one.
    const std::unique_ptr<SingleInstance> instance =
        SingleInstance::claim(QStringLiteral(TESSARY_APP_ID));
    if (!instance)
        return 0;

    const engine::Project project =
        projectBeside(QCoreApplication::applicationDirPath(), QCoreApplication::arguments());
    engine::ViewController* controller =
        engine::createViewController(1280, 720, engine::createEngine(project));
    if (!controller)
        return 1;
    engine::Engine* engine = engine::engineOf(controller);
    registerPlugins(engine);

    auto* window = reinterpret_cast<QWindow*>(engine::nativeWindowOf(controller));
    window->setTitle(QStringLiteral("tessary"));
    window->setPosition(10, 10);
    instance->setWindow(window);
    engine::setNextFrameCallback(
        engine, [](void* shown) { static_cast<QWindow*>(shown)->show(); }, window);
    engine::forceRedraw(controller);

    const int status = app.exec();
    engine::destroyViewController(controller);
    return status;
}
