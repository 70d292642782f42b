#include "ui/results_view/section_list_model.h"

#include "di/tessary_controller.h"
#include "l10n/app_strings_provider.h"
#include "report/plain_text_report.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

SectionListModel::SectionListModel(TessaryController& controller, AppStringsProvider& strings,
                                   QObject* parent)
    : QAbstractListModel(parent)
    , _controller(controller)
    , _strings(strings)
    , _inventory(controller.state().inventory()) {
    connect(&controller, &TessaryController::stateChanged, this, &SectionListModel::_takeInventory);
    connect(&strings, &AppStringsProvider::textsChanged, this, &SectionListModel::_relabel);
}

int SectionListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(_sections().size());
}

QVariant SectionListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SpecSection& section = _sections()[std::size_t(index.row())];
    const AppStrings& strings = _strings.strings();
    switch (role) {
    case KindRole:
        return sectionKindName(section.kind);
    case TitleRole:
        return Report::_sectionTitle(strings, section.kind);
    case RowsRole: {
        const LabelFor labelFor = [&](const QString& code) {
            return Report::_codeLabel(strings, code);
        };
        QVariantList rows;
        rows.reserve(qsizetype(section.rows.size()));
        for (const SpecRow& row : section.rows)
            rows.append(
                QVariantMap{{u"label"_s, row.displayLabel(labelFor)},
                            {u"value"_s, row.displayValue(QString::fromUtf8(strings.freeWord))},
                            {u"line"_s, Report::_rowLine(strings, row)}});
        return rows;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> SectionListModel::roleNames() const {
    return {{KindRole, "kind"}, {TitleRole, "title"}, {RowsRole, "rows"}};
}

const std::vector<SpecSection>& SectionListModel::_sections() const {
    static const std::vector<SpecSection> none;
    return _inventory ? _inventory->sections() : none;
}

void SectionListModel::_takeInventory() {
    const std::optional<Tessary>& published = _controller.state().inventory();
    // Copies of one inventory share its sections: the same sections need no new cards.
    if (published.has_value() == _inventory.has_value() &&
        (!published || &published->sections() == &_inventory->sections()))
        return;
    beginResetModel();
    _inventory = published;
    endResetModel();
}

void SectionListModel::_relabel() {
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {TitleRole, RowsRole});
}
