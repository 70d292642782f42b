/*
 * Keeps a copy of the controller's published inventory and turns each section into a card of
 * ready-made texts, built from the current strings and the recorder's latest comparison. A state
 * change goes through _takeInventory, which ignores an unchanged inventory, updates in place when
 * the section kinds match, and resets the model otherwise. A new recorded load or a change of
 * language goes through _relabel, which rebuilds every card and announces only those that differ.
 * data only reads the stored cards.
 */
#include "ui/results_view/section_list_model.h"

#include "di/tessary_controller.h"
#include "l10n/app_strings_provider.h"
#include "logic/history/load_recorder.h"
#include "report/dates_in_words.h"
#include "report/plain_text_report.h"
#include "text/qt_text.h"
#include "ui/results_view/shown_text.h"

#include <QVariantMap>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Compares only the kinds, in order; lists of different lengths never count as the same, since
// std::equal is given both ends.
bool sameKinds(const std::vector<SpecSection>& a, const std::vector<SpecSection>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const SpecSection& x, const SpecSection& y) { return x.kind == y.kind; });
}

const InventoryChanges& changesOf(const LoadRecorder& recorder) {
    // A static empty set lets the function return a reference when the recorder has no latest
    // load, or that load has no earlier one to compare with.
    static const InventoryChanges none;
    const std::optional<RecordedLoad>& latest = recorder.latest();
    return latest && latest->comparison.earlier ? latest->comparison.earlier->changes : none;
}

// The change each row of `section` shows, if any: a changed or added entry is the first row not
// yet taken with its code, label and new value (two disks of one model are two entries).
std::vector<const InventoryChange*> changesOfRows(const SpecSection& section,
                                                  const InventoryChanges& changes) {
    // Example: two added changes with the same code, label and value, and two matching rows. The
    // first change takes row 0; the second skips row 0 as taken and takes row 1. Removed entries
    // and entries of other sections mark no row.
    std::vector<const InventoryChange*> ofRows(section.rows.size(), nullptr);
    for (const InventoryChange& change : changes) {
        if (change.section != section.kind || change.kind == ChangeKind::removed)
            continue;
        for (std::size_t i = 0; i < section.rows.size(); ++i) {
            const SpecRow& row = section.rows[i];
            if (!ofRows[i] && row.code == change.code && row.label == change.label &&
                row.value == change.after) {
                ofRows[i] = &change;
                break;
            }
        }
    }
    return ofRows;
}

} // namespace

SectionListModel::SectionListModel(TessaryController& controller, const LoadRecorder& recorder,
                                   AppStringsProvider& strings, QObject* parent)
    : QAbstractListModel(parent)
    , _controller(controller)
    , _recorder(recorder)
    , _strings(strings)
    , _inventory(controller.state().inventory()) {
    _makeCards();
    connect(&controller, &TessaryController::stateChanged, this, &SectionListModel::_takeInventory);
    // The history answers after the cards are on show: the changed rows are marked in place.
    connect(&recorder, &LoadRecorder::recorded, this, &SectionListModel::_relabel);
    connect(&strings, &AppStringsProvider::textsChanged, this, &SectionListModel::_relabel);
}

int SectionListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(_cards.size());
}

QVariant SectionListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Card& card = _cards[std::size_t(index.row())];
    switch (role) {
    case KindRole:
        return card.kind;
    case TitleRole:
        return card.title;
    case SpokenTitleRole:
        return card.spokenTitle;
    case RowsRole:
        return card.rows;
    default:
        return {};
    }
}

QHash<int, QByteArray> SectionListModel::roleNames() const {
    return {{KindRole, "kind"},
            {TitleRole, "title"},
            {SpokenTitleRole, "spokenTitle"},
            {RowsRole, "rows"}};
}

void SectionListModel::_makeCards() {
    _cards.clear();
    if (!_inventory)
        return;
    const AppStrings& strings = _strings.strings();
    // Row labels come from the same strings as the rest of the card, so a language change
    // re-labels rows and titles together.
    const LabelFor labelFor = [&](const std::string& code) {
        return Report::_codeLabel(strings, code);
    };
    const InventoryChanges& changes = changesOf(_recorder);
    for (const SpecSection& section : _inventory->sections()) {
        const std::vector<const InventoryChange*> rowChanges = changesOfRows(section, changes);
        QVariantList rows;
        rows.reserve(qsizetype(section.rows.size()));
        for (std::size_t i = 0; i < section.rows.size(); ++i) {
            const SpecRow& row = section.rows[i];
            const InventoryChange* change = rowChanges[i];
            const std::string value = row.displayValue(strings.freeWord);
            const QString line = toQString(Report::_rowLine(strings, row));
            // A row whose change is of any kind other than changed gets the new-row word; removed
            // changes never reach here, since changesOfRows skipped them.
            const bool changed = change && change->kind == ChangeKind::changed;
            // Label and value are cut for display by shownText, while wholeValue and line keep the
            // whole text. earlier fills rowWas with the old value, or with an empty value when
            // there was none.
            rows.append(QVariantMap{
                {u"label"_s, shownText(row.displayLabel(labelFor))},
                {u"value"_s, shownText(value)},
                {u"wholeValue"_s, toQString(value)},
                {u"line"_s, line},
                {u"earlier"_s,
                 changed ? shownText(filledPattern(strings.rowWas,
                                                   {{"value", change->before.value_or("")}}))
                         : QString()},
                {u"added"_s, change && !changed ? toQString(strings.rowNew) : QString()},
                {u"spoken"_s, change ? toQString(Report::_changeLine(strings, *change)) : line}});
        }
        const std::string title(Report::_sectionTitle(strings, section.kind));
        // The plural form follows the row count in the provider's locale; for 3 rows the chosen
        // text gets {n} = "3" and {title} the section title.
        const std::string spokenTitle =
            filledPattern(pluralText(strings.cardRows, _strings.locale(), section.rows.size()),
                          {{"title", title}, {"n", std::to_string(section.rows.size())}});
        _cards.push_back({toQString(sectionKindName(section.kind)), toQString(title),
                          toQString(spokenTitle), std::move(rows)});
    }
}

void SectionListModel::_takeInventory() {
    // The early return needs both sides absent, or both present and sharing the very same sections
    // object, compared by address.
    const std::optional<Tessary>& published = _controller.state().inventory();
    // Copies of one inventory share its sections: the same sections need no new cards.
    if (published.has_value() == _inventory.has_value() &&
        (!published || &published->sections() == &_inventory->sections()))
        return;
    // A refresh that finds the same sections updates the cards on show, which keep their place,
    // the list's scroll position and the keyboard's row.
    if (published && _inventory && sameKinds(published->sections(), _inventory->sections())) {
        // _inventory must hold the new inventory before _relabel runs, because _makeCards reads
        // it.
        _inventory = published;
        _relabel();
        return;
    }
    // Otherwise the whole list is reset, and both _inventory and the cards change inside the reset
    // bracket.
    beginResetModel();
    _inventory = published;
    _makeCards();
    endResetModel();
}

// The old cards are moved out for comparison while _makeCards refills the member. Both callers
// keep the section kinds, so the kind role is left out of the announced roles.
void SectionListModel::_relabel() {
    // Only the cards whose texts differ are announced: their rows are made anew in the view.
    const std::vector<Card> before = std::exchange(_cards, {});
    _makeCards();
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        if (i >= before.size() || !(before[i] == _cards[i]))
            Q_EMIT dataChanged(index(int(i)), index(int(i)),
                               {TitleRole, SpokenTitleRole, RowsRole});
    }
}
