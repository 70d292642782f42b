/*
 * Each run of the service executes a sh script that logs the run, waits while a "hold" file
 * exists, then copies "next.json" to its output path or exits 1 if that file is missing. The test
 * steers runs by writing or removing these files in the temporary folder, and counts runs by the
 * lines of "runs". The folder can also be renamed away and back to make loads fail before the
 * script starts.
 */
#include "fake_collector.h"

#include "../shell_collector.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// $1 is the output path in the run's own folder; the steering files sit in the folder above.
constexpr char script[] = R"(dir="${1%/*}"
dir="${dir%/*}"
echo run >> "$dir/runs"
while [ -e "$dir/hold" ]; do sleep 0.01; done
[ -e "$dir/next.json" ] || exit 1
cp "$dir/next.json" "$1"
)";

// A fixture that cannot be set up ends the run: nothing after it would mean anything.
void writeFile(const QString& path, const QByteArray& bytes) {
    // A write shorter than the data counts as a failure too, so a half-written fixture never
    // reaches a run.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("could not write %s", qUtf8Printable(path));
}

} // namespace

FakeCollector::FakeCollector()
    : _script(script) {
    if (!_folder.isValid())
        qFatal("no temporary folder for the fake collector");
}

// Removing the folder also ends a run still held.
FakeCollector::~FakeCollector() = default;

std::shared_ptr<const TessaryService> FakeCollector::service() const {
    return std::make_shared<const TessaryService>(
        std::make_shared<ScriptCollector>(shellCollector(_script, _folder.path())));
}

void FakeCollector::respondWith(const QString& json) {
    writeFile(_file(u"next.json"_s), json.toUtf8());
}

void FakeCollector::respondWithFile(const QString& path) {
    // The old file is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(_file(u"next.json"_s));
    if (!QFile::copy(path, _file(u"next.json"_s)))
        qFatal("could not copy %s", qUtf8Printable(path));
}

void FakeCollector::failWithoutOutput() {
    QFile::remove(_file(u"next.json"_s));
}

void FakeCollector::hold() {
    writeFile(_file(u"hold"_s), {});
}

void FakeCollector::release() {
    QFile::remove(_file(u"hold"_s));
}

void FakeCollector::removeFolder() {
    // Renaming keeps the folder's contents, so restoreFolder can put back the same files.
    if (!QDir().rename(_folder.path(), _folder.path() + u".away"_s))
        qFatal("could not move the collector's folder away");
}

void FakeCollector::restoreFolder() {
    if (!QDir().rename(_folder.path() + u".away"_s, _folder.path()))
        qFatal("could not bring the collector's folder back");
}

bool FakeCollector::loadStarted() const {
    // A load's run folder is a subfolder whose name starts with "morvek_tessary-".
    return !QDir(_folder.path()).entryList({u"morvek_tessary-*"_s}, QDir::Dirs).isEmpty();
}

int FakeCollector::runs() const {
    QFile runs(_file(u"runs"_s));
    // The script appends one line per run; no file yet means no runs.
    return runs.open(QIODevice::ReadOnly) ? int(runs.readAll().count('\n')) : 0;
}

QString FakeCollector::_file(const QString& name) const {
    return _folder.filePath(name);
}
