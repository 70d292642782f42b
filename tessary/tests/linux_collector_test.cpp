// Runs the real Linux collector on this machine and checks what it reports
// against the kernel's own view. Helpers of the collector's awk program that
// handle text this machine may not contain (quotes, control characters, broken
// UTF-8, firmware tables) are run on their own with controlled input.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ordered_json = nlohmann::ordered_json;

// Runs the collector script once through /bin/sh into a temporary directory, keeps the outcome in
// a function-local static, and lets each machine test compare the parsed report with what it reads
// itself from procfs, sysfs, uname, statvfs and stat. collected() exposes the raw run for checks
// on exit code, output streams and leftover files, while report() turns an unfinished run or
// unparsable JSON into failures of the calling test. The awk tests cut single function definitions
// out of the script text, wrap them in a BEGIN block that rebuilds the input from byte numbers
// given as arguments, and compare what awk prints with expected strings or JSON.
const QString kScript = QStringLiteral(TESSARY_COLLECTORS_DIR "/morvek_tessary.sh");

// Reads through the stream buffer until end of file, so procfs files that claim size zero are
// still read in full. nullopt means only that opening failed; an existing empty file gives an
// empty string.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Strips the tail first, then the head, using isspace on unsigned char so bytes above 0x7f are
// passed as valid values. A string of only whitespace becomes empty.
std::string trim(std::string s) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    return s;
}

// First line of a sysfs/procfs attribute, trimmed; empty when unreadable.
std::string attribute(const std::string& path) {
    const auto text = readFile(path);
    if (!text)
        return {};
    // Without a newline, find returns npos and substr keeps the whole text, so a one-line file
    // with no terminator still works.
    return trim(text->substr(0, text->find('\n')));
}

// One "key: value" line of /proc/cpuinfo, split at its first colon so values that contain colons
// stay whole.
struct CpuinfoField {
    std::string key;
    std::string value;
};

std::vector<CpuinfoField> cpuinfo() {
    std::vector<CpuinfoField> fields;
    std::istringstream in(readFile("/proc/cpuinfo").value_or(""));
    // Fields keep file order and repeat, so "processor" appears once per logical CPU. Lines
    // without a colon, such as the blank separators, are dropped, and a missing file gives no
    // fields.
    for (std::string line; std::getline(in, line);) {
        const auto colon = line.find(':');
        if (colon != std::string::npos)
            fields.push_back({trim(line.substr(0, colon)), trim(line.substr(colon + 1))});
    }
    return fields;
}

// ---------------------------------------------------------------------------
// One run of the collector, shared by every test that looks at this machine.

struct CollectorRun {
    // True only when the shell exited normally within 30 s; a crash or timeout leaves it false.
    bool finished = false;
    int exitCode = -1;
    QByteArray stdoutText;
    QByteArray stderrText;
    // Names of every file, hidden ones included, still in the temporary directory after the run.
    QStringList filesLeft;
    // Report bytes exactly as written; empty when the file could not be opened.
    std::string raw;
    ordered_json report;
    // Empty on success, otherwise the parser's message.
    std::string parseError;
};

// Passes the collector an output path in a fresh temporary directory as its only argument. The
// directory and its contents are removed when dir goes out of scope at return, so everything the
// tests need is copied into run first. If the directory cannot be made, the run comes back
// unfinished.
CollectorRun runCollector() {
    CollectorRun run;
    QTemporaryDir dir;
    if (!dir.isValid())
        return run;
    const QString out = dir.filePath(QStringLiteral("report.json"));
    QProcess sh;
    sh.start(QStringLiteral("/bin/sh"), {kScript, out});
    // waitForFinished alone would accept a crashed shell; the exit status check makes that count
    // as unfinished.
    run.finished = sh.waitForFinished(30000) && sh.exitStatus() == QProcess::NormalExit;
    run.exitCode = sh.exitCode();
    run.stdoutText = sh.readAllStandardOutput();
    run.stderrText = sh.readAllStandardError();
    // Hidden files are listed too, so a dot-file left by the script is caught.
    run.filesLeft = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QFile file(out);
    if (file.open(QIODevice::ReadOnly))
        run.raw = file.readAll().toStdString();
    // An empty raw text, from a missing report file, also lands in parseError here instead of
    // throwing into the tests.
    try {
        run.report = ordered_json::parse(run.raw);
    } catch (const std::exception& e) {
        run.parseError = e.what();
    }
    return run;
}

// The static is initialised on first use, so the collector runs once per test binary and every
// later test sees the same run.
const CollectorRun& collected() {
    static const CollectorRun run = runCollector();
    return run;
}

// Fails the calling test when the run produced nothing usable.
const ordered_json& report() {
    // These are EXPECTs, not ASSERTs, so the caller continues with a null or partial report; its
    // own at() calls then throw and the test fails there.
    const CollectorRun& run = collected();
    EXPECT_TRUE(run.finished) << "collector did not finish";
    EXPECT_TRUE(run.parseError.empty()) << run.parseError << "\n" << run.raw;
    return run.report;
}

// ---------------------------------------------------------------------------
// The collector's awk helpers, lifted out of the script and run on given bytes.

std::string awkFunction(const std::string& script, const std::string& name) {
    // A definition must start a line with "function name(" and end at the first line holding only
    // "}". The returned text runs from its leading newline through the closing "\n}\n", hence end
    // + 3. Empty when either end is not found.
    const auto begin = script.find("\nfunction " + name + "(");
    if (begin == std::string::npos)
        return {};
    const auto end = script.find("\n}\n", begin);
    return end == std::string::npos ? std::string{} : script.substr(begin, end + 3 - begin);
}

// Calls `expression` (which sees the input as `s`) after `setup`, with the
// named functions of the collector in scope. Input bytes go in as numbers so
// that any byte, NUL included, arrives unchanged.
std::string callAwk(const std::vector<std::string>& functions, const std::string& setup,
                    const std::string& expression, const std::string& input) {
    // A missing script yields empty text, so every function lookup below fails with its name in
    // the message.
    const std::string script = readFile(kScript.toStdString()).value_or("");
    std::string program;
    for (const auto& name : functions) {
        const std::string text = awkFunction(script, name);
        EXPECT_FALSE(text.empty()) << "no awk function " << name << " in the collector";
        program += text;
    }
    // Each argument is a decimal byte value and sprintf("%c", n) turns it back into that byte, so
    // arguments "104" "105" give s = "hi". The loop starts at 1 because ARGV[0] names awk itself.
    // With only a BEGIN block, awk does not open the arguments as input files.
    program += "BEGIN {\n    s = \"\"\n"
               "    for (i = 1; i < ARGC; i++) s = s sprintf(\"%c\", ARGV[i] + 0)\n    " +
               setup + "\n    printf \"%s\", " + expression + "\n}\n";

    // The program is the first argument, without -f, followed by one argument per input byte.
    QStringList args{QString::fromStdString(program)};
    for (unsigned char c : input)
        args << QString::number(c);
    QProcess awk;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C")); // as the collector runs it
    awk.setProcessEnvironment(env);
    awk.start(QStringLiteral("awk"), args);
    // Failures here are EXPECTs, so the caller still gets whatever stdout held, possibly empty,
    // and its own comparison fails as well.
    EXPECT_TRUE(awk.waitForFinished(10000));
    EXPECT_EQ(awk.exitCode(), 0) << awk.readAllStandardError().toStdString();
    return awk.readAllStandardOutput().toStdString();
}

std::string escaped(const std::string& input) {
    // Calls jsinit() as setup before js(s), with utf8 loaded alongside; the tests parse the
    // printed text as one JSON string.
    return callAwk({"jsinit", "js", "utf8"}, "jsinit()", "js(s)", input);
}

// ---------------------------------------------------------------------------

enum class Kind { Object, String, Integer, Array };

// Compares the object's keys with the listed names as an ordered sequence, so a missing, extra or
// reordered member fails in that one comparison, then checks the kind of each listed member that
// is present.
void expectMembers(const ordered_json& object, const std::string& where,
                   const std::vector<std::pair<std::string, Kind>>& members) {
    // ASSERT returns from this helper only; callers use HasFailure to stop.
    ASSERT_TRUE(object.is_object()) << where;
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    std::vector<std::string> expected;
    for (const auto& [key, kind] : members)
        expected.push_back(key);
    EXPECT_EQ(keys, expected) << where;
    for (const auto& [key, kind] : members) {
        // An absent key was already reported by the key comparison. Skipping it here also keeps
        // const operator[] from being used on a key that does not exist.
        if (!object.contains(key))
            continue;
        const auto& value = object[key];
        switch (kind) {
        case Kind::Object:
            EXPECT_TRUE(value.is_object()) << where << "." << key;
            break;
        case Kind::String:
            EXPECT_TRUE(value.is_string()) << where << "." << key;
            break;
        case Kind::Integer:
            // nlohmann parses non-negative integers as unsigned, so 0 and up pass while -1 or 1.5
            // fail.
            EXPECT_TRUE(value.is_number_unsigned()) << where << "." << key << " = " << value;
            break;
        case Kind::Array:
            EXPECT_TRUE(value.is_array()) << where << "." << key;
            break;
        }
    }
}

TEST(LinuxCollector, WritesOneLineOfJsonWithEveryMemberInOrder) {
    const CollectorRun& run = collected();
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    // The collector must print nothing and leave only its report behind.
    EXPECT_TRUE(run.stdoutText.isEmpty()) << run.stdoutText.toStdString();
    EXPECT_TRUE(run.stderrText.isEmpty()) << run.stderrText.toStdString();
    EXPECT_EQ(run.filesLeft, QStringList{QStringLiteral("report.json")}) << "temporary file left";

    // One trailing newline is allowed; any other CR or LF means the JSON spans lines.
    std::string body = run.raw;
    if (!body.empty() && body.back() == '\n')
        body.pop_back();
    EXPECT_EQ(body.find_first_of("\r\n"), std::string::npos) << run.raw;

    const ordered_json& r = report();
    expectMembers(r, "report",
                  {{"os", Kind::Object},
                   {"cpu", Kind::Object},
                   {"ram", Kind::Object},
                   {"gpu", Kind::Object},
                   {"board", Kind::Object},
                   {"bios", Kind::Object},
                   {"disks", Kind::Array},
                   {"volumes", Kind::Array}});
    // Stops before the at() calls below, which would throw on a missing or mistyped member.
    if (HasFailure())
        return;
    expectMembers(r.at("os"), "os",
                  {{"caption", Kind::String}, {"build", Kind::String}, {"arch", Kind::String}});
    expectMembers(r.at("cpu"), "cpu",
                  {{"name", Kind::String},
                   {"cores", Kind::Integer},
                   {"threads", Kind::Integer},
                   {"clock", Kind::Integer}});
    expectMembers(r.at("ram"), "ram", {{"total", Kind::Integer}, {"modules", Kind::Array}});
    expectMembers(r.at("gpu"), "gpu", {{"name", Kind::String}, {"driver", Kind::String}});
    expectMembers(r.at("board"), "board",
                  {{"manufacturer", Kind::String}, {"product", Kind::String}});
    expectMembers(r.at("bios"), "bios", {{"version", Kind::String}, {"date", Kind::String}});
    for (const auto& module : r.at("ram").at("modules"))
        expectMembers(module, "module", {{"size", Kind::Integer}, {"speed", Kind::Integer}});
    for (const auto& disk : r.at("disks"))
        expectMembers(disk, "disk", {{"model", Kind::String}, {"size", Kind::Integer}});
    for (const auto& volume : r.at("volumes"))
        expectMembers(volume, "volume",
                      {{"letter", Kind::String}, {"size", Kind::Integer}, {"free", Kind::Integer}});
}

std::string prettyName(const std::string& osRelease) {
    std::istringstream in(osRelease);
    for (std::string line; std::getline(in, line);) {
        line = trim(line);
        if (line.rfind("PRETTY_NAME=", 0) != 0)
            continue;
        // 12 is the length of "PRETTY_NAME=".
        std::string value = line.substr(12), out;
        char quote = 0;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const char c = value[i];
            // At the last character, value[i + 1] reads the string's terminating NUL, which is not
            // in the set, so a trailing backslash inside double quotes stays literal.
            const bool escapes =
                !quote || (quote == '"' &&
                           std::string_view("\"\\$`").find(value[i + 1]) != std::string_view::npos);
            // Inside single quotes a backslash is an ordinary character.
            if (quote != '\'' && c == '\\' && i + 1 < value.size() && escapes)
                out += value[++i];
            else if (!quote && (c == '"' || c == '\''))
                quote = c;
            else if (quote && c == quote)
                quote = 0;
            else
                out += c;
        }
        return out;
    }
    return {};
}

TEST(LinuxCollector, ReportsOperatingSystemOfThisMachine) {
    const ordered_json& os = report().at("os");
    const auto release = readFile("/etc/os-release");
    // /usr/lib/os-release is read only when /etc/os-release cannot be read.
    const std::string pretty =
        prettyName(release ? *release : readFile("/usr/lib/os-release").value_or(""));
    // Without a PRETTY_NAME line, the caption is not checked.
    if (!pretty.empty()) {
        EXPECT_EQ(os.at("caption"), pretty);
    }
    EXPECT_EQ(os.at("build"), attribute("/proc/sys/kernel/osrelease"));
    utsname names{};
    ASSERT_EQ(uname(&names), 0);
    EXPECT_EQ(os.at("arch"), std::string(names.machine));
}

TEST(LinuxCollector, ReportsProcessorsAsTheKernelListsThem) {
    const ordered_json& cpu = report().at("cpu");
    // threads must equal the number of "processor" lines, and cores must lie between 1 and that
    // count.
    const auto fields = cpuinfo();
    const auto processors = std::count_if(fields.begin(), fields.end(),
                                          [](const auto& f) { return f.key == "processor"; });
    ASSERT_GT(processors, 0) << "this machine's /proc/cpuinfo lists no processors";
    EXPECT_EQ(cpu.at("threads"), processors);
    EXPECT_GE(cpu.at("cores").get<std::int64_t>(), 1);
    EXPECT_LE(cpu.at("cores").get<std::int64_t>(), processors);

    // The first "model name" line names the CPU; without one, the name is not checked.
    const auto model = std::find_if(fields.begin(), fields.end(),
                                    [](const auto& f) { return f.key == "model name"; });
    if (model != fields.end()) {
        EXPECT_EQ(cpu.at("name"), model->value);
    }

    // cpuinfo_max_freq is in kHz, so 3600000 becomes 3600 MHz through integer division.
    const std::string maxKhz = attribute("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    const bool reportsMhz =
        std::any_of(fields.begin(), fields.end(), [](const auto& f) { return f.key == "cpu MHz"; });
    if (!maxKhz.empty()) {
        EXPECT_EQ(cpu.at("clock"), std::stoll(maxKhz) / 1000);
    } else if (reportsMhz) {
        // Without cpufreq only the current clock is known, and it drifts between reads.
        EXPECT_GT(cpu.at("clock").get<std::int64_t>(), 0);
    } else {
        // With neither cpufreq nor a "cpu MHz" line, the clock must be reported as 0.
        EXPECT_EQ(cpu.at("clock"), 0);
    }
}

TEST(LinuxCollector, ReportsMemTotalInBytes) {
    std::istringstream meminfo(readFile("/proc/meminfo").value_or(""));
    std::int64_t kib = 0;
    // Whitespace-separated tokens: "MemTotal:" is followed by its value in KiB, so 16303640 must
    // appear as 16694927360 bytes.
    for (std::string key; meminfo >> key;) {
        if (key == "MemTotal:") {
            meminfo >> kib;
            break;
        }
    }
    ASSERT_GT(kib, 0);
    EXPECT_EQ(report().at("ram").at("total"), kib * 1024);
}

struct BlockDevice {
    std::string name;
    std::int64_t bytes = 0;
    std::set<std::string> models; // what the collector may call it
};

// sysfs size counts 512-byte sectors whatever the device's block size, so 1953525168 becomes
// 1000204886016 bytes. Every entry is kept, loop and ram devices included; the test filters later.
// A missing model or vendor adds an empty string to models.
std::vector<BlockDevice> blockDevices() {
    std::vector<BlockDevice> devices;
    std::error_code ec;
    // With the error code overload, a missing /sys/block gives no entries instead of throwing.
    for (const auto& entry : fs::directory_iterator("/sys/block", ec)) {
        const std::string dir = entry.path().string();
        const std::string size = attribute(dir + "/size");
        BlockDevice device;
        device.name = entry.path().filename().string();
        device.bytes = size.empty() ? 0 : std::stoll(size) * 512;
        device.models = {device.name, attribute(dir + "/device/model"),
                         attribute(dir + "/device/vendor")};
        devices.push_back(device);
    }
    return devices;
}

// Source of the file system mounted on "/" ("/dev/vda1", "overlay", ...).
std::string rootSource() {
    std::istringstream in(readFile("/proc/self/mountinfo").value_or(""));
    std::string source;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string id, parent, devno, root, mountPoint, field;
        // mountinfo starts with mount ID, parent ID, major:minor, root and mount point; optional
        // fields follow up to a lone "-", then the file system type and the source.
        fields >> id >> parent >> devno >> root >> mountPoint;
        if (mountPoint != "/")
            continue;
        // Skips the optional fields, whose number varies.
        while (fields >> field && field != "-") {
        }
        std::string type;
        fields >> type >> source; // the last "/" mount is the one in view
    }
    return source;
}

bool onLocalBlockDevice(const std::string& source) {
    // True for "/dev/sda2" but false for "/dev/loop0", "overlay" or "tmpfs".
    return source.rfind("/dev/", 0) == 0 && source.rfind("/dev/loop", 0) != 0;
}

// The whole disk holding "/", when "/" lives directly on a disk or partition.
std::optional<std::string> rootDisk() {
    const std::string source = rootSource();
    if (!onLocalBlockDevice(source))
        return std::nullopt;
    std::error_code ec;
    // Resolves links such as /dev/disk/by-uuid entries to the real device node.
    const auto node = fs::canonical(source, ec);
    if (ec)
        return std::nullopt;
    // /sys/class/block/<name> is a link into the device tree. After resolving it, a partition's
    // parent directory is its whole disk.
    const auto dev = fs::canonical(fs::path("/sys/class/block") / node.filename(), ec);
    if (ec)
        return std::nullopt;
    // A partition has a "partition" attribute, so sda2 resolves to sda; a device without one is
    // returned as itself.
    return fs::exists(dev / "partition") ? dev.parent_path().filename().string()
                                         : dev.filename().string();
}

TEST(LinuxCollector, ListsWholeDisksWithTheirSysfsSizes) {
    const ordered_json& disks = report().at("disks");
    auto devices = blockDevices();
    std::set<std::string> used;
    for (const auto& disk : disks) {
        // Each reported disk takes the first unused sysfs device with the same byte size and a
        // matching name. used keeps two identical disks from both matching one device.
        const auto match = std::find_if(devices.begin(), devices.end(), [&](const auto& d) {
            return !used.contains(d.name) && d.bytes == disk.at("size") &&
                   d.models.contains(disk.at("model").get<std::string>());
        });
        ASSERT_NE(match, devices.end()) << "no /sys/block entry for " << disk;
        EXPECT_FALSE(match->name.rfind("loop", 0) == 0 || match->name.rfind("ram", 0) == 0 ||
                     match->name.rfind("zram", 0) == 0)
            << match->name;
        EXPECT_GT(match->bytes, 0);
        used.insert(match->name);
    }

    const auto root = rootDisk();
    // The root disk is demanded only when its /sys/block entry has a device link.
    if (root && fs::exists("/sys/block/" + *root + "/device")) {
        const auto device = std::find_if(devices.begin(), devices.end(),
                                         [&](const auto& d) { return d.name == *root; });
        ASSERT_NE(device, devices.end());
        EXPECT_TRUE(used.contains(*root)) << "the disk holding / (" << *root << ") is missing";
    }
}

TEST(LinuxCollector, ListsRootVolumeWithStatvfsSizes) {
    const ordered_json& volumes = report().at("volumes");
    const auto root = std::find_if(volumes.begin(), volumes.end(),
                                   [](const auto& v) { return v.at("letter") == "/"; });
    if (!onLocalBlockDevice(rootSource())) {
        // An overlay or similar (a container): "/" is no local block volume then.
        EXPECT_EQ(root, volumes.end());
        return;
    }
    ASSERT_NE(root, volumes.end()) << volumes;
    struct statvfs vfs {};
    ASSERT_EQ(statvfs("/", &vfs), 0);
    // Cast before multiplying so a 32-bit block count cannot overflow. f_bavail leaves out blocks
    // reserved for root.
    const auto size = static_cast<std::int64_t>(vfs.f_blocks) * vfs.f_frsize;
    const auto avail = static_cast<std::int64_t>(vfs.f_bavail) * vfs.f_frsize;
    // Total size must match exactly.
    EXPECT_EQ((*root).at("size"), size);
    // Free space moves while the machine runs; 64 MiB still tells what an ordinary
    // user may use from what only root may (ext4 keeps 5 % back).
    EXPECT_NEAR((*root).at("free").get<double>(), static_cast<double>(avail), 64.0 * 1024 * 1024);
}

TEST(LinuxCollector, ListsEachVolumeOnceByItsMountPoint) {
    std::set<dev_t> devices;
    for (const auto& volume : report().at("volumes")) {
        const std::string letter = volume.at("letter");
        struct stat st {};
        struct stat parent {};
        ASSERT_EQ(stat(letter.c_str(), &st), 0) << "not a path on this machine: " << letter;
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << letter;
        // A mount point's st_dev differs from its parent directory's; "/" has no parent to compare
        // with.
        if (letter != "/") {
            ASSERT_EQ(stat(fs::path(letter).parent_path().c_str(), &parent), 0) << letter;
            EXPECT_NE(st.st_dev, parent.st_dev) << "not a mount point: " << letter;
        }
        // insert returns false for a device seen before, so the same file system under two mount
        // points fails.
        EXPECT_TRUE(devices.insert(st.st_dev).second) << "listed twice: " << letter;
        // Free space may not exceed the size.
        EXPECT_GE(volume.at("size"), volume.at("free")) << letter;
    }
}

TEST(LinuxCollector, ReportsBoardAndFirmwareFromDmi) {
    const ordered_json& r = report();
    const std::string dmi = "/sys/class/dmi/id/";
    // A missing DMI attribute reads as "", which the report must then match.
    EXPECT_EQ(r.at("board").at("manufacturer"), attribute(dmi + "board_vendor"));
    EXPECT_EQ(r.at("board").at("product"), attribute(dmi + "board_name"));
    EXPECT_EQ(r.at("bios").at("version"), attribute(dmi + "bios_version"));

    const std::string raw = attribute(dmi + "bios_date");
    const std::string date = r.at("bios").at("date");
    std::smatch mdy;
    // A firmware date in MM/DD/YYYY form must be reordered, so 04/01/2014 becomes 2014-04-01; any
    // other form passes through unchanged.
    if (std::regex_match(raw, mdy, std::regex(R"((\d\d)/(\d\d)/(\d{4}))"))) {
        EXPECT_TRUE(std::regex_match(date, std::regex(R"(\d{4}-\d\d-\d\d)"))) << date;
        EXPECT_EQ(date, mdy[3].str() + "-" + mdy[1].str() + "-" + mdy[2].str());
    } else {
        EXPECT_EQ(date, raw);
    }
}

TEST(LinuxCollector, ReportsTheDisplayAdapterOrNothing) {
    const ordered_json& gpu = report().at("gpu");
    bool adapter = false;
    std::set<std::string> drivers;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/sys/bus/pci/devices", ec)) {
        // PCI class codes starting with 0x03 are display controllers.
        if (attribute((entry.path() / "class").string()).rfind("0x03", 0) != 0)
            continue;
        adapter = true;
        // The driver link's basename is the bound driver. Unbound devices set ec and add no name.
        const auto driver = fs::read_symlink(entry.path() / "driver", ec);
        if (!ec)
            drivers.insert(driver.filename().string());
    }
    // A DRM cardN entry also counts as an adapter, which covers display devices not found by the
    // PCI scan.
    for (const auto& entry : fs::directory_iterator("/sys/class/drm", ec))
        adapter =
            adapter || std::regex_match(entry.path().filename().string(), std::regex("card[0-9]+"));
    if (!adapter) {
        EXPECT_EQ(gpu.at("name"), "");
        EXPECT_EQ(gpu.at("driver"), "");
        return;
    }
    EXPECT_NE(gpu.at("name"), "");
    const std::string driver = gpu.at("driver");
    if (!drivers.empty()) {
        // Only the text before the first space is compared with the bound PCI drivers, so the
        // report may add more after a space.
        EXPECT_TRUE(drivers.contains(driver.substr(0, driver.find(' ')))) << driver;
    }
}

// ---------------------------------------------------------------------------

TEST(LinuxCollector, EscapesStringsSoTheyReadBackUnchanged) {
    std::string controls;
    // All bytes 0x00 to 0x1f, NUL included, plus DEL below.
    for (int c = 0; c < 0x20; ++c)
        controls += static_cast<char>(c);
    const std::string cases[] = {
        "",
        "/media/my disk",
        R"(Board "Pro" \ C:\dir\)",
        "tab\there\nline\rreturn\bback\fform",
        controls + "\x7f",
        "Donn\xC3\xA9"
        "es \xE2\x82\xAC \xF0\x9F\x98\x80", // UTF-8 passes through
    };
    for (const std::string& input : cases) {
        const std::string out = escaped(input);
        // JSON forbids unescaped bytes below 0x20 inside strings, so none may appear in the
        // output.
        EXPECT_TRUE(std::none_of(out.begin(), out.end(), [](unsigned char c) { return c < 0x20; }))
            << "raw control byte in " << out;
        try {
            // The encoded text must parse back to exactly the input bytes.
            EXPECT_EQ(ordered_json::parse(out).get<std::string>(), input) << out;
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what() << ": " << out;
        }
    }
}

TEST(LinuxCollector, ReplacesBrokenUtf8SoTheReportStaysReadable) {
    const std::string bad = "\xEF\xBF\xBD"; // U+FFFD
    // Each byte of an invalid sequence becomes one U+FFFD. A surrogate encoding gives three, a
    // truncated E2 82 before "!" gives two, and valid sequences around a bad byte, as in the last
    // case, stay intact.
    const struct {
        std::string input;
        std::string expected;
    } cases[] = {
        {"a\xFF"
         "b",
         "a" + bad + "b"},
        {"end\xC3", "end" + bad},                    // cut off after the lead byte
        {"\xC0\xAF", bad + bad},                     // overlong
        {"\xED\xA0\x80", bad + bad + bad},           // surrogate
        {"\xF4\x90\x80\x80", bad + bad + bad + bad}, // above U+10FFFF
        {"ok\xE2\x82"
         "!",
         "ok" + bad + bad + "!"},
        {"\xC3\xA9\xFF\xE2\x82\xAC", "\xC3\xA9" + bad + "\xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        // The encoder's output must be valid JSON even when its input is not UTF-8.
        const std::string out = escaped(c.input);
        try {
            EXPECT_EQ(ordered_json::parse(out).get<std::string>(), c.expected) << out;
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what() << ": " << out;
        }
    }
}

TEST(LinuxCollector, ReadsOsReleaseValuesAsTheShellWould) {
    const struct {
        const char* value;
        const char* expected;
    } cases[] = {
        {R"x("Debian GNU/Linux 12 (bookworm)")x", "Debian GNU/Linux 12 (bookworm)"},
        {R"(Fedora)", "Fedora"},
        {R"('single \ quoted')", R"(single \ quoted)"},
        {R"("say \"hi\" \\ \$HOME \`x\`")", R"(say "hi" \ $HOME `x`)"},
        {R"("keeps \n as it is")", R"(keeps \n as it is)"},
        {R"(Plain\ word)", "Plain word"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(callAwk({"unquote"}, "SQ = sprintf(\"%c\", 39)", "unquote(s)", c.value),
                  c.expected)
            << c.value;
}

TEST(LinuxCollector, RewritesFirmwareDatesYearFirst) {
    const struct {
        const char* raw;
        const char* expected;
    } cases[] = {
        {"04/01/2014", "2014-04-01"}, {"12/31/1999", "1999-12-31"}, {"2014-04-01", "2014-04-01"},
        {"4/1/2014", "4/1/2014"},     {"04/01/14", "04/01/14"},     {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(callAwk({"isodate"}, "", "isodate(s)", c.raw), c.expected) << c.raw;
}

TEST(LinuxCollector, ListsLocalBlockVolumesOnceFromDfOutput) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("df.txt"));
    QFile df(path);
    ASSERT_TRUE(df.open(QIODevice::WriteOnly));
    // Of the three /dev/sda2 rows, only the one mounted at / is expected. udev, tmpfs, loop,
    // /dev/fuse and the squashfs on /dev/sdb1 are not, and the mount point with spaces, quotes and
    // a backslash must come through whole.
    df.write(R"(Filesystem          Type     1-blocks  Used Available Capacity Mounted on
/dev/sda2           btrfs        1000    10       900       2% /home/x
/dev/sda2           btrfs        1000    10       901       2% /
/dev/sda2           btrfs        1000    10       902       2% /var
udev                devtmpfs        5     0         5       0% /dev
tmpfs               tmpfs           8     0         8       0% /run
/dev/loop3          squashfs        5     5         0     100% /snap/core/1
/dev/sdb1           squashfs        5     5         0     100% /ro
/dev/fuse           fuse            5     5         0     100% /run/user/1000/doc
/dev/sdc1           fuseblk        70     5        60      10% /media/my  "disk" \ 2
/dev/mapper/vg-srv  ext4          100     1        99       1% /srv
)");
    df.close();

    // s is the file's path here, so volumes reads the file itself.
    const std::string out =
        callAwk({"jsinit", "js", "utf8", "volumes"}, "jsinit()", "volumes(s)", path.toStdString());
    ordered_json volumes;
    // The output is objects separated by commas with no brackets, so brackets are added before
    // parsing.
    ASSERT_NO_THROW(volumes = ordered_json::parse("[" + out + "]")) << out;
    const ordered_json expected = {
        {{"letter", "/"}, {"size", 1000}, {"free", 901}},
        {{"letter", R"(/media/my  "disk" \ 2)"}, {"size", 70}, {"free", 60}},
        {{"letter", "/srv"}, {"size", 100}, {"free", 99}},
    };
    EXPECT_EQ(volumes, expected);
}

// An SMBIOS memory device (type 17) of the given formatted length, with one string.
std::vector<int> memoryDevice(int length, int size, int speed, std::uint32_t extendedSize = 0,
                              int configuredSpeed = 0, std::uint32_t extendedSpeed = 0) {
    // Each element holds one byte value, 0 to 255; length is the formatted area without the
    // strings.
    std::vector<int> b(length, 0);
    // Writes little-endian and drops bytes at or beyond length, so a short structure lacks later
    // fields. With length 0x15, the speed at 0x15 is never written.
    const auto put = [&](int offset, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes && offset + i < length; ++i)
            b[offset + i] = (value >> (8 * i)) & 0xff;
    };
    // Type 17 in byte 0, then the formatted length in byte 1.
    b[0] = 17;
    b[1] = length;
    put(0x02, 0x1100, 2);
    put(0x0c, size, 2);
    put(0x15, speed, 2);
    put(0x1c, extendedSize, 4);
    put(0x20, configuredSpeed, 2);
    put(0x54, extendedSpeed, 4);
    // String number 1, the "DIMM 0" appended below.
    b[0x10] = 1;
    for (const char c : std::string("DIMM 0"))
        b.push_back(c);
    // The first NUL ends "DIMM 0"; the second ends the string set and so the structure.
    b.push_back(0);
    b.push_back(0);
    return b;
}

TEST(LinuxCollector, DecodesPopulatedMemoryDevicesFromSmbios) {
    const std::int64_t mib = 1024 * 1024;
    const std::vector<std::vector<int>> devices = {
        memoryDevice(0x28, 8192, 3200),                     // size in MiB
        memoryDevice(0x28, 0, 0),                           // empty slot
        memoryDevice(0x5c, 0x7fff, 0xffff, 65536, 0, 8000), // extended size and speed
        memoryDevice(0x15, 0x8000 | 512, 0),                // KiB granularity, no speed field
        memoryDevice(0x22, 4096, 0, 0, 2666),               // only the configured speed is known
        memoryDevice(0x22, 0xffff, 2400),                   // size unknown, but a module is there
    };
    std::string od; // as od -An -tu1 prints it: sixteen bytes a line
    int count = 0;
    // Every byte gets a leading space, and a newline follows each sixteenth byte counted across
    // device boundaries, as od lays out one continuous table.
    for (const auto& device : devices)
        for (const int byte : device)
            od += " " + std::to_string(byte) + (++count % 16 == 0 ? "\n" : "");

    // modules prints objects separated by commas, so brackets are added before parsing.
    const auto modules =
        ordered_json::parse("[" + callAwk({"le", "int_", "modules"}, "", "modules(s)", od) + "]");
    // The empty slot is dropped. 0x7fff defers to the extended size of 65536 MiB, and speed 0xffff
    // defers to the extended speed 8000. 0x8000 | 512 means 512 KiB, or 524288 bytes. Size 0xffff
    // is listed with size 0 and keeps its speed.
    const ordered_json expected = ordered_json::parse(
        R"([{"size":)" + std::to_string(8192 * mib) + R"(,"speed":3200},)" + R"({"size":)" +
        std::to_string(65536 * mib) + R"(,"speed":8000},)" + R"({"size":524288,"speed":0},)" +
        R"({"size":)" + std::to_string(4096 * mib) + R"(,"speed":2666},)" +
        R"({"size":0,"speed":2400}])");
    EXPECT_EQ(modules, expected);
}

} // namespace
