#include "engine/embedding.h"
#include "engine/plugin_registry.h"
#include "engine/top_level_message_delegates.h"
#include "engine/top_level_messages.h"
#include "native_window.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibrary>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <map>
#include <memory>

namespace engine {

struct PluginRegistrar {
    Engine* engine;
    QString name;
};

struct Engine {
    Project project;
    QQuickView* view = nullptr;
    // Declared before the plug-ins so that they outlive them: a plug-in may unregister its
    // delegates while it is destroyed.
    std::map<QString, std::unique_ptr<PluginRegistrar>> registrars;
    TopLevelMessageDelegates delegates;
    QObject plugins;
};

struct ViewController {
    std::unique_ptr<Engine> engine;
    // The host's window as Qt knows it, once the view has joined it; goes after the view.
    std::unique_ptr<QWindow> hostFrame;
    std::unique_ptr<QQuickView> view;
    // Kept for the life of the view; never unloaded, since the types it registered live on.
    std::unique_ptr<QLibrary> application;
    std::vector<QByteArray> arguments;
    std::vector<const char*> argv;
};

namespace {

// Runs the application's entry point on the event loop, after the host has registered its
// plug-ins (which it does right after the view exists).
void startApplication(ViewController* controller, EntryPoint entry) {
    for (const std::string& argument : controller->engine->project.arguments)
        controller->arguments.emplace_back(QByteArray::fromStdString(argument));
    for (const QByteArray& argument : controller->arguments)
        controller->argv.push_back(argument.constData());
    controller->argv.push_back(nullptr);
    QTimer::singleShot(0, controller->view.get(), [controller, entry] {
        const EntryContext context{
            .qmlEngine = controller->view->engine(),
            .window = controller->view.get(),
            .plugins = &controller->engine->plugins,
            .argc = static_cast<int>(controller->arguments.size()),
            .argv = controller->argv.data(),
        };
        if (const int status = entry(&context); status != 0)
            qWarning("the application's entry point returned %d", status);
    });
}

// Whether Qt's messages reach standard error: in a release build only when asked for with
// QT_LOGGING_RULES (a support log, the tests), since a user's prompt is no place for a toolkit's
// notices; a debug build always writes them.
bool messagesWanted() {
#ifdef QT_NO_DEBUG
    static const bool asked = qEnvironmentVariableIsSet("QT_LOGGING_RULES");
    return asked;
#else
    return true;
#endif
}

// Writes every message through the C runtime's standard error as it is now. Qt's own handler
// decides only once whether a console is attached, so it would miss one the host opens later.
void writeToStandardError(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg && !messagesWanted())
        return;
    const QByteArray line = qFormatLogMessage(type, context, text).toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

// A host without Qt of its own (the Win32 host) leaves the application object to the engine. It
// lives as long as the process and reads the process's own command line.
void startApplicationObject() {
    // The software renderer draws these few cards quickly everywhere, with no dependence on the
    // graphics driver (Direct3D fails under Wine); QT_QUICK_BACKEND still wins.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Qt's own handler sends a GUI program's messages to the debugger unless a console window is
    // attached; standard error is where the host's user looks (a prompt, or a redirected file).
    qInstallMessageHandler(writeToStandardError);
    static char name[] = "host";
    static int argc = 1;
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

std::string besideProgram(const std::string& path) {
    const QString native = QDir::fromNativeSeparators(QString::fromStdString(path));
    return QDir(QCoreApplication::applicationDirPath()).filePath(native).toStdString();
}

} // namespace

Engine* createEngine(const Project& project) {
    if (!QGuiApplication::instance())
        startApplicationObject();
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    auto* engine = new Engine;
    engine->project = project;
    // A host may name the project's files relative to the program (the Win32 host does):
    // they are found beside it whatever the working folder is.
    for (std::string* path : {&engine->project.assetsPath, &engine->project.applicationLibraryPath})
        *path = besideProgram(*path);
    engine->plugins.setObjectName(QStringLiteral("plugins"));
    return engine;
}

ViewController* createViewController(int width, int height, Engine* engine) {
    if (!engine)
        return nullptr;
    auto controller = std::make_unique<ViewController>();
    controller->engine.reset(engine);
    controller->application =
        std::make_unique<QLibrary>(QString::fromStdString(engine->project.applicationLibraryPath));
    if (!controller->application->load())
        return nullptr;
    const auto entry =
        reinterpret_cast<EntryPoint>(controller->application->resolve(defaultEntryPoint));
    if (!entry)
        return nullptr;
    controller->view = std::make_unique<QQuickView>();
    controller->view->setResizeMode(QQuickView::SizeRootObjectToView);
    controller->view->setColor(Qt::transparent);
    // The host's sizes are physical pixels; the view works in logical ones.
    const qreal ratio = controller->view->devicePixelRatio();
    controller->view->resize(qRound(width / ratio), qRound(height / ratio));
    // Where the application library's QML modules keep their files among its resources.
    controller->view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine->view = controller->view.get();
    startApplication(controller.get(), entry);
    return controller.release();
}

Engine* engineOf(ViewController* controller) {
    return controller ? controller->engine.get() : nullptr;
}

std::uintptr_t nativeWindowOf(ViewController* controller) {
    return nativeHandleOf(controller->view.get());
}

PluginRegistrar* registrarFor(Engine* engine, const char* name) {
    const QString key = QString::fromUtf8(name);
    auto& registrar = engine->registrars[key];
    if (!registrar)
        registrar = std::make_unique<PluginRegistrar>(PluginRegistrar{engine, key});
    return registrar.get();
}

void setNextFrameCallback(Engine* engine, void (*callback)(void*), void* context) {
    QQuickView* view = engine->view;
    if (!view)
        return;
    // A hidden window presents no frames here; its first frame comes when its content exists,
    // so that is when a hidden view counts as ready to be shown.
    auto fired = std::make_shared<bool>(false);
    auto fire = [fired, callback, context] {
        if (std::exchange(*fired, true))
            return;
        callback(context);
    };
    QObject::connect(view, &QQuickWindow::frameSwapped, view, fire, Qt::SingleShotConnection);
    QObject::connect(view->contentItem(), &QQuickItem::childrenChanged, view, fire,
                     Qt::SingleShotConnection);
}

void forceRedraw(ViewController* controller) {
    // The host asks for the first frame once it has adopted the view's window.
    if (!controller->hostFrame)
        controller->hostFrame = joinHostWindow(controller->view.get());
    controller->view->update();
}

// Qt's windows receive their own messages; what arrives here is the host's, for the plug-ins.
bool handleTopLevelMessage(ViewController* controller, std::uintptr_t window, unsigned message,
                           std::uintptr_t wparam, std::intptr_t lparam, std::intptr_t* result) {
    return controller->engine->delegates.offer(window, message, wparam, lparam, result);
}

void reloadSystemFonts(Engine*) {
    // Qt's platform integration re-reads the font list itself when the system announces a change.
}

void resyncOutputStreams() {
    qInstallMessageHandler(writeToStandardError);
}

void destroyViewController(ViewController* controller) {
    delete controller;
}

std::uintptr_t topLevelWindowOf(PluginRegistrar* registrar) {
    QWindow* view = registrar->engine->view;
    return view ? topLevelHandleOf(view) : 0;
}

int registerTopLevelMessageDelegate(PluginRegistrar* registrar, TopLevelMessageDelegate delegate) {
    return registrar->engine->delegates.add(std::move(delegate));
}

void unregisterTopLevelMessageDelegate(PluginRegistrar* registrar, int id) {
    registrar->engine->delegates.remove(id);
}

QQuickWindow* windowOf(PluginRegistrar* registrar) {
    return registrar->engine->view;
}

void publish(PluginRegistrar* registrar, QObject* plugin) {
    plugin->setObjectName(registrar->name);
    plugin->setParent(&registrar->engine->plugins);
}

QObject* publishedPlugin(PluginRegistrar* registrar, const QString& name) {
    return registrar->engine->plugins.findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
}

} // namespace engine
