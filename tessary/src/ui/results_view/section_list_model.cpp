#include "ui/results_view/section_list_model.h"

#include "di/tessary_controller.h"
#include "l10n/app_strings_provider.h"
#include "report/plain_text_report.h"
#include "text/qt_text.h"

#include <QVariantMap>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

bool sameKinds(const std::vector<SpecSection>& a, const std::vector<SpecSection>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const SpecSection& x, const SpecSection& y) { return x.kind == y.kind; });
}

// Laying out megabytes of text holds the UI thread for minutes: a card shows at most this many
// characters of a label or a value, ending in "…". The row's line, the copied and the saved report
// keep the whole value.
constexpr qsizetype shownLength = 500;

QString shown(const std::string& text) {
    QString shownText = toQString(text.size() > std::size_t(4 * shownLength)
                                      ? text.substr(0, std::size_t(4 * shownLength))
                                      : text);
    if (shownText.size() <= shownLength)
        return shownText;
    // Never half of a character outside the Basic Multilingual Plane.
    shownText.truncate(shownText[shownLength - 1].isHighSurrogate() ? shownLength - 1
                                                                    : shownLength);
    return shownText + u'…';
}

} // namespace

SectionListModel::SectionListModel(TessaryController& controller, AppStringsProvider& strings,
                                   QObject* parent)
    : QAbstractListModel(parent)
    , _controller(controller)
    , _strings(strings)
    , _inventory(controller.state().inventory()) {
    _makeCards();
    connect(&controller, &TessaryController::stateChanged, this, &SectionListModel::_takeInventory);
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
    case RowsRole:
        return card.rows;
    default:
        return {};
    }
}

QHash<int, QByteArray> SectionListModel::roleNames() const {
    return {{KindRole, "kind"}, {TitleRole, "title"}, {RowsRole, "rows"}};
}

void SectionListModel::_makeCards() {
    _cards.clear();
    if (!_inventory)
        return;
    const AppStrings& strings = _strings.strings();
    const LabelFor labelFor = [&](const std::string& code) {
        return Report::_codeLabel(strings, code);
    };
    for (const SpecSection& section : _inventory->sections()) {
        QVariantList rows;
        rows.reserve(qsizetype(section.rows.size()));
        for (const SpecRow& row : section.rows) {
            const std::string value = row.displayValue(strings.freeWord);
            rows.append(QVariantMap{{u"label"_s, shown(row.displayLabel(labelFor))},
                                    {u"value"_s, shown(value)},
                                    {u"wholeValue"_s, toQString(value)},
                                    {u"line"_s, toQString(Report::_rowLine(strings, row))}});
        }
        _cards.push_back({toQString(sectionKindName(section.kind)),
                          toQString(Report::_sectionTitle(strings, section.kind)),
                          std::move(rows)});
    }
}

void SectionListModel::_takeInventory() {
    const std::optional<Tessary>& published = _controller.state().inventory();
    // Copies of one inventory share its sections: the same sections need no new cards.
    if (published.has_value() == _inventory.has_value() &&
        (!published || &published->sections() == &_inventory->sections()))
        return;
    // A refresh that finds the same sections updates the cards on show, which keep their place,
    // the list's scroll position and the keyboard's row.
    if (published && _inventory && sameKinds(published->sections(), _inventory->sections())) {
        _inventory = published;
        _relabel();
        return;
    }
    beginResetModel();
    _inventory = published;
    _makeCards();
    endResetModel();
}

void SectionListModel::_relabel() {
    // Only the cards whose texts differ are announced: their rows are made anew in the view.
    const std::vector<Card> before = std::exchange(_cards, {});
    _makeCards();
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        if (i >= before.size() || !(before[i] == _cards[i]))
            Q_EMIT dataChanged(index(int(i)), index(int(i)), {TitleRole, RowsRole});
    }
}
