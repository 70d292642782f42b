#pragma once

#include "logic/models/tessary.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

class AppStringsProvider;
class LoadRecorder;
class TessaryController;

// The sections of the inventory on show, one entry per card, labelled in the language in force.
// Roles: `kind` (the section kind's name, such as "graphics"), `title`, `spokenTitle` (the title
// and how many rows follow, as screen readers meet the card), and `rows`, a list of { label, value,
// wholeValue, line, earlier, added, spoken } with the display label and the untrimmed display
// value, each cut to at most 500 characters and then ending in "…", the whole value (what a copy of
// the value takes), the report's whole line of each row, and what changed since the last look:
// "was: <earlier value>" for a changed row, the word for a new one (each empty otherwise), and the
// row as screen readers hear it, with the change. A change of language re-labels the entries in
// place; the inventory is not read again. A new inventory with the same sections (a refresh)
// updates the entries whose texts differ, in place. The texts are made once per inventory and
// language, not on every read of a role.
class SectionListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { KindRole = Qt::UserRole + 1, TitleRole, SpokenTitleRole, RowsRole };

    SectionListModel(TessaryController& controller, const LoadRecorder& recorder,
                     AppStringsProvider& strings, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // One card's texts, as the views read them.
    struct Card {
        QString kind;
        QString title;
        QString spokenTitle;
        QVariantList rows;

        bool operator==(const Card&) const = default;
    };

    void _makeCards();
    void _takeInventory();
    void _relabel();

    TessaryController& _controller;
    const LoadRecorder& _recorder;
    AppStringsProvider& _strings;
    std::optional<Tessary> _inventory;
    std::vector<Card> _cards;
};
