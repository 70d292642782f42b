/*
 * Keeps the line, the change count and the per-section lists of what changed since the last look.
 * They are recomputed from the LoadRecorder's latest record whenever it records or the language
 * changes. Announcements go out only on a recording, never on a language change, and a refresh
 * marked by tellRefresh is announced once its record arrives.
 */
#include "ui/results_view/changes_summary.h"

#include "l10n/app_strings_provider.h"
#include "l10n/plural_forms.h"
#include "logic/history/load_recorder.h"
#include "platform/this_computer.h"
#include "report/dates_in_words.h"
#include "report/plain_text_report.h"
#include "text/qt_text.h"
#include "ui/results_view/shown_text.h"

#include <QVariantMap>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

std::string dateOf(const AppStrings& strings, std::int64_t time) {
    return dateInWords(strings, localDateTime(time));
}

// The changes under their sections' titles; the changes come section by section.
QVariantList changesBySection(const AppStrings& strings, const InventoryChanges& changes) {
    QVariantList sections;
    QStringList lines;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        lines.append(shownText(Report::_changeLine(strings, changes[i])));
        // A group closes at the last change or where the next change's section differs: sections
        // A, A, B give two entries, A with two lines and B with one.
        if (i + 1 == changes.size() || changes[i + 1].section != changes[i].section) {
            sections.append(QVariantMap{
                {u"title"_s, toQString(Report::_sectionTitle(strings, changes[i].section))},
                {u"lines"_s, lines}});
            lines.clear();
        }
    }
    return sections;
}

} // namespace

ChangesSummary::ChangesSummary(const LoadRecorder& recorder, AppStringsProvider& strings,
                               QObject* parent)
    : QObject(parent)
    , _recorder(recorder)
    , _strings(strings) {
    _update();
    connect(&recorder, &LoadRecorder::recorded, this, [this] {
        _update();
        // exchange reads and clears the flag in one step, so each refresh is told at most once.
        const bool refresh = std::exchange(_refreshToTell, false);
        if (_count > 0)
            Q_EMIT toAnnounce(_line);
        else if (refresh) // the quiet line, when the history had an earlier look to tell of
            Q_EMIT toAnnounce(_line.isEmpty() ? toQString(_strings.strings().readAgain) : _line);
    });
    connect(&strings, &AppStringsProvider::textsChanged, this, &ChangesSummary::_update);
}

void ChangesSummary::tellRefresh() {
    // Without a record under way (no history) the line is not of this reading.
    if (_recorder.recording())
        _refreshToTell = true;
    else
        Q_EMIT toAnnounce(toQString(_strings.strings().readAgain));
}

void ChangesSummary::_update() {
    const AppStrings& strings = _strings.strings();
    const std::optional<RecordedLoad>& latest = _recorder.latest();
    _line.clear();
    _count = 0;
    _sections.clear();
    // An earlier state gives the count, the line and the lists; a record without one that is not a
    // first load gives the unchanged-since line; anything else leaves all three empty.
    if (latest && latest->comparison.earlier) {
        const EarlierState& earlier = *latest->comparison.earlier;
        _count = int(earlier.changes.size());
        // pluralText picks the form for the count in the current locale, and the n and date fields
        // then fill that form.
        _line = toQString(filledPattern(
            pluralText(strings.changesCount, _strings.locale(), earlier.changes.size()),
            {{"n", std::to_string(earlier.changes.size())},
             {"date", dateOf(strings, earlier.lastSeen)}}));
        _sections = changesBySection(strings, earlier.changes);
    } else if (latest && !latest->comparison.firstLoad) {
        _line = toQString(
            filledPattern(strings.noChangesSince,
                          {{"date", dateOf(strings, latest->comparison.unchangedSince)}}));
    }
    // Emitted on every update, even when nothing differs, and it notifies all three properties.
    Q_EMIT changed();
}
