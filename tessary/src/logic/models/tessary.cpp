/*
 * Gives section kinds their names and rows their shown label and value, and builds the inventory
 * around one shared, constant vector of sections that every copy points to.
 */
#include "logic/models/tessary.h"

#include <utility>

using namespace Qt::StringLiterals;

QString sectionKindName(SpecSectionKind kind) {
    switch (kind) {
    case SpecSectionKind::system:
        return u"system"_s;
    case SpecSectionKind::cpu:
        return u"cpu"_s;
    case SpecSectionKind::memory:
        return u"memory"_s;
    case SpecSectionKind::graphics:
        return u"graphics"_s;
    case SpecSectionKind::storage:
        return u"storage"_s;
    case SpecSectionKind::board:
        return u"board"_s;
    case SpecSectionKind::bios:
        return u"bios"_s;
    }
    // Reached only with a value outside the enum; each named kind returns above.
    Q_UNREACHABLE();
    return {};
}

QString SpecRow::displayLabel(const LabelFor& labelFor) const {
    if (code)
        return labelFor(*code);
    return label.value_or(QString());
}

QString SpecRow::displayValue(QStringView freeWord) const {
    if (!free)
        return value;
    // E.g. value "931 GB", freeWord "free" and free "412 GB" give "931 GB · free 412 GB": the word
    // goes before the amount.
    return value + u" \u00B7 "_s + freeWord.toString() + u' ' + *free;
}

// An empty inventory still owns a vector, so sections() can always dereference it.
Tessary::Tessary()
    : Tessary(std::vector<SpecSection>{}) {}

Tessary::Tessary(std::vector<SpecSection> sections)
    : _sections(std::make_shared<const std::vector<SpecSection>>(std::move(sections))) {}
