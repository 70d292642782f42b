// Starts the installed program as a user would, on the X display the test runs under, and checks
// what the user sees and what the program leaves behind.

#include "x11_window.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The sizes of the icon images the window offers window managers and task switchers
// (_NET_WM_ICON), and whether each is our rounded square: see-through in the corner, opaque in the
// middle of its top edge.
std::vector<std::pair<unsigned long, bool>> windowIcons(Display* display, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::vector<std::pair<unsigned long, bool>> icons;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0, 1 << 24,
                           False, XA_CARDINAL, &type, &format, &count, &remaining,
                           &data) != Success ||
        !data)
        return icons;
    // Format 32 comes as longs: width, height, then width × height ARGB pixels, per image.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long at = 0; at + 2 <= count;) {
        const unsigned long width = values[at], height = values[at + 1];
        const unsigned long* pixels = values + at + 2;
        if (width == 0 || width != height || at + 2 + width * height > count)
            break;
        const auto alpha = [&](unsigned long x, unsigned long y) {
            return (pixels[y * width + x] >> 24) & 0xff;
        };
        icons.emplace_back(width, alpha(0, 0) == 0 && alpha(width / 2, 1) == 0xff);
        at += 2 + width * height;
    }
    XFree(data);
    return icons;
}

// The window's X11 class, by which the desktop matches it to its menu entry.
std::string windowClass(Display* display, Window window) {
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return {};
    std::string name = hint.res_class ? hint.res_class : "";
    XFree(hint.res_name);
    XFree(hint.res_class);
    return name;
}

// The value of `key` in the prefix's installed menu entry.
QString desktopEntryValue(const QString& key) {
    QFile entry(
        QStringLiteral(TESSARY_INSTALL_PREFIX "/share/applications/" TESSARY_APP_ID ".desktop"));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString prefix = key + u'=';
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(u'\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return {};
}

TEST(InstalledProgram, OpensItsWindowSavesTheLanguageAndClosesCleanly) {
    const x11::DisplayPtr display = x11::openDisplay();
    ASSERT_TRUE(display) << "no X display; run under xvfb-run";

    QTemporaryDir data;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MORVEK_DATA_DIR"), data.path());
    environment.insert(QStringLiteral("MORVEK_LOCALE"), QStringLiteral("ja"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("morvek.startup.info=true"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    // Started from elsewhere, as the prefix's menu entry starts it: through the link on the path,
    // the program finds its data folder beside itself.
    const QString command = desktopEntryValue(QStringLiteral("Exec"));
    ASSERT_EQ(command, QStringLiteral(TESSARY_INSTALLED_PROGRAM));
    program.setWorkingDirectory(QDir::tempPath());
    program.start(command, {});
    ASSERT_TRUE(program.waitForStarted());

    std::optional<Window> window;
    ASSERT_TRUE(
        waitUntil([&] { return (window = x11::findWindow(display.get(), "Tessary")); }, 20000))
        << "no window titled Tessary appeared";

    EXPECT_EQ(windowClass(display.get(), *window),
              desktopEntryValue(QStringLiteral("StartupWMClass")).toStdString());
    EXPECT_EQ(desktopEntryValue(QStringLiteral("StartupWMClass")), QStringLiteral(TESSARY_APP_ID));

    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(display.get(), *window, &attributes));
    EXPECT_EQ(attributes.width, 1100);
    EXPECT_EQ(attributes.height, 760);
    // Centred on the screen; with no panels here, its work area is all of it.
    int x = 0;
    int y = 0;
    Window child = 0;
    ASSERT_TRUE(XTranslateCoordinates(display.get(), *window, DefaultRootWindow(display.get()), 0,
                                      0, &x, &y, &child));
    EXPECT_EQ(x, (DisplayWidth(display.get(), DefaultScreen(display.get())) - 1100) / 2);
    EXPECT_EQ(y, (DisplayHeight(display.get(), DefaultScreen(display.get())) - 760) / 2);
    XSizeHints hints{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(display.get(), *window, &hints, &supplied));
    EXPECT_TRUE(hints.flags & PMinSize);
    EXPECT_EQ(hints.min_width, 680);
    EXPECT_EQ(hints.min_height, 480);

    // The program's own icon, in the one size that task switchers scale.
    std::vector<unsigned long> sizes;
    for (const auto& [size, ours] : windowIcons(display.get(), *window)) {
        sizes.push_back(size);
        EXPECT_TRUE(ours) << "the " << size << " pixel icon is not the program's";
    }
    EXPECT_EQ(sizes, (std::vector<unsigned long>{64}));

    const QString settings = data.filePath(QStringLiteral("tessary/settings.json"));
    const QByteArray expected = "{\n  \"locale\": \"ja\"\n}";
    EXPECT_TRUE(waitUntil(
        [&] {
            QFile file(settings);
            return file.open(QIODevice::ReadOnly) && file.readAll() == expected;
        },
        10000))
        << "settings.json does not hold exactly the saved language";

    x11::requestClose(display.get(), *window);
    ASSERT_TRUE(program.waitForFinished(15000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    // This machine is read while the views are built: the window's very first frame shows the
    // cards, never a loading view. The benchmark also reads the CPU time spent until then.
    const QString log = QString::fromLocal8Bit(program.readAllStandardError());
    const QRegularExpressionMatch ready =
        QRegularExpression(
            QStringLiteral(R"(ready frame at \d+ ms since the epoch, frame 1, CPU (\d+) us\n)"))
            .match(log);
    EXPECT_TRUE(ready.hasMatch()) << log.toStdString();
    EXPECT_GT(ready.captured(1).toLongLong(), 0) << log.toStdString();
    // The views run without a warning of the QML engine ("file.qml:12:5: ...").
    EXPECT_FALSE(QRegularExpression(QStringLiteral(R"(\.qml:\d+(:\d+)?: )")).match(log).hasMatch())
        << log.toStdString();
}

// The installed program in throw-away settings and runtime folders, on the test's display.
class Started {
public:
    Started(const QString& data, const QString& runtime) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MORVEK_DATA_DIR"), data);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QStringLiteral(TESSARY_INSTALLED_PROGRAM), {});
        process.waitForStarted();
    }
    ~Started() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    QProcess process;
};

// Its window, once it shows.
std::optional<x11::Window> windowOf(Display* display) {
    std::optional<x11::Window> window;
    waitUntil([&] { return (window = x11::findWindow(display, "Tessary")); }, 20000);
    return window;
}

// The window opens where it was left, as large as it was; where that is on no screen any more,
// centred again.
TEST(InstalledProgram, OpensWhereItWasLeftAndNeverOffTheScreen) {
    const x11::DisplayPtr display = x11::openDisplay();
    ASSERT_TRUE(display) << "no X display; run under xvfb-run";
    QTemporaryDir data;
    QTemporaryDir runtime;
    const x11::Area left{130, 90, 908, 627};
    {
        Started first(data.path(), runtime.path());
        const std::optional<x11::Window> window = windowOf(display.get());
        ASSERT_TRUE(window);
        x11::moveResize(display.get(), *window, left);
        ASSERT_TRUE(waitUntil([&] { return x11::areaOf(display.get(), *window) == left; }, 5000));
        // A moment for the place to settle and be written.
        QThread::msleep(1500);
        x11::requestClose(display.get(), *window);
        ASSERT_TRUE(first.process.waitForFinished(15000));
    }
    {
        Started second(data.path(), runtime.path());
        const std::optional<x11::Window> window = windowOf(display.get());
        ASSERT_TRUE(window);
        EXPECT_EQ(x11::areaOf(display.get(), *window), left);
        x11::requestClose(display.get(), *window);
        ASSERT_TRUE(second.process.waitForFinished(15000));
    }

    // The same arrangement of screens, with the window left far beyond them.
    QFile settings(data.filePath(QStringLiteral("tessary/settings.json")));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    QByteArray text = settings.readAll();
    settings.close();
    ASSERT_TRUE(text.contains("\"130,90,908,627\"")) << text.toStdString();
    text.replace("\"130,90,908,627\"", "\"9000,9000,908,627\"");
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write(text);
    settings.close();
    Started third(data.path(), runtime.path());
    const std::optional<x11::Window> window = windowOf(display.get());
    ASSERT_TRUE(window);
    const int screenWidth = DisplayWidth(display.get(), DefaultScreen(display.get()));
    const int screenHeight = DisplayHeight(display.get(), DefaultScreen(display.get()));
    EXPECT_EQ(x11::areaOf(display.get(), *window),
              (x11::Area{(screenWidth - 1100) / 2, (screenHeight - 760) / 2, 1100, 760}));
}

// One window per user and display: a second start brings the first window forward and ends; a
// socket left by a program that was killed stops no later start.
TEST(InstalledProgram, ASecondStartLeavesOneWindow) {
    const x11::DisplayPtr display = x11::openDisplay();
    ASSERT_TRUE(display) << "no X display; run under xvfb-run";
    QTemporaryDir data;
    QTemporaryDir runtime;
    Started first(data.path(), runtime.path());
    ASSERT_TRUE(windowOf(display.get()));

    Started second(data.path(), runtime.path());
    ASSERT_TRUE(second.process.waitForFinished(15000));
    EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process.exitCode(), 0);
    EXPECT_EQ(x11::countWindows(display.get(), "Tessary"), 1);
    EXPECT_EQ(first.process.state(), QProcess::Running);

    // Another user (another runtime folder) has a window of their own.
    QTemporaryDir otherRuntime;
    Started other(data.path(), otherRuntime.path());
    EXPECT_TRUE(waitUntil([&] { return x11::countWindows(display.get(), "Tessary") == 2; }, 20000));
    other.process.kill();
    other.process.waitForFinished();

    first.process.kill();
    ASSERT_TRUE(first.process.waitForFinished(15000));
    ASSERT_TRUE(waitUntil([&] { return x11::countWindows(display.get(), "Tessary") == 0; }, 5000));
    ASSERT_FALSE(
        QDir(runtime.path()).isEmpty(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        << "the killed program left no socket to test";
    Started third(data.path(), runtime.path());
    EXPECT_TRUE(windowOf(display.get()));
    EXPECT_EQ(third.process.state(), QProcess::Running);
}

TEST(InstalledProgram, ExitsWithOneWhenItsViewCannotBeCreated) {
    // The program alone, without the data folder that holds its application library.
    QTemporaryDir folder;
    const QString alone = folder.filePath(QStringLiteral("tessary"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TESSARY_INSTALLED_PROGRAM), alone));
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(alone, {});
    ASSERT_TRUE(program.waitForFinished(15000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
}

// --help and --version answer on the terminal with a display and without one; with neither a
// display nor an option, one line says why there is no window and names the command that prints
// the same inventory. No window ever opens, and Qt never starts to abort.
TEST(InstalledProgram, AnswersHelpAndVersionAndSaysWhenThereIsNoDisplay) {
    QTemporaryDir home;
    const struct {
        const char* name;
        QStringList arguments;
        bool display;
        int exitCode;
        QString outStart; // empty: nothing on standard output
        QString errContains;
    } cases[] = {
        {"help", {QStringLiteral("--help")}, true, 0, QStringLiteral("Usage:\n  tessary ["), {}},
        {"help, no display",
         {QStringLiteral("-h")},
         false,
         0,
         QStringLiteral("Usage:\n  tessary ["),
         {}},
        {"version", {QStringLiteral("--version")}, true, 0, QStringLiteral("tessary 0.1.0\n"), {}},
        {"version, no display",
         {QStringLiteral("-v")},
         false,
         0,
         QStringLiteral("tessary 0.1.0\n"),
         {}},
        {"no display", {}, false, 1, {}, QStringLiteral("tessary-report")},
        {"no display, other arguments",
         {QStringLiteral("--bogus")},
         false,
         1,
         {},
         QStringLiteral("tessary-report")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("MORVEK_DATA_DIR"), home.path());
        environment.insert(QStringLiteral("MORVEK_LOCALE"), QStringLiteral("en"));
        if (!c.display)
            for (const char* name :
                 {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
                environment.remove(QString::fromLatin1(name));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TESSARY_INSTALLED_PROGRAM), c.arguments);
        ASSERT_TRUE(program.waitForFinished(15000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.exitCode);
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());
        if (c.outStart.isEmpty())
            EXPECT_TRUE(out.isEmpty()) << out.toStdString();
        else
            EXPECT_TRUE(out.startsWith(c.outStart)) << out.toStdString();
        if (c.errContains.isEmpty()) {
            EXPECT_TRUE(err.isEmpty()) << err.toStdString();
        } else {
            EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
            EXPECT_TRUE(err.startsWith(QStringLiteral("tessary: ")) && err.contains(c.errContains))
                << err.toStdString();
        }
    }
}

} // namespace
