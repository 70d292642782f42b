#include "logic/models/tessary.h"

#include "text/white_space.h"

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
    Q_UNREACHABLE();
    return {};
}

QString toString(SpecSectionKind kind) {
    return u"SpecSectionKind."_s + sectionKindName(kind);
}

QString SpecRow::displayLabel(const LabelFor& labelFor) const {
    if (code)
        return labelFor(*code);
    return label.value_or(QString());
}

QString SpecRow::displayValue(QStringView freeWord) const {
    if (!free)
        return value;
    return value + u" \u00B7 "_s + freeWord.toString() + u' ' + *free;
}

QString SpecRow::line(const LabelFor& labelFor, QStringView freeWord) const {
    const QString shownLabel = displayLabel(labelFor);
    // Only the composed free-space phrase is trimmed; a plain value stands as stored.
    const QString shownValue = free ? trimmedText(displayValue(freeWord)) : displayValue(freeWord);
    const auto separator = shownLabel.endsWith(u':') ? u" "_s : u": "_s;
    return shownLabel + separator + shownValue;
}

Tessary::Tessary()
    : Tessary(std::vector<SpecSection>{}) {}

Tessary::Tessary(std::vector<SpecSection> sections)
    : _sections(std::make_shared<const std::vector<SpecSection>>(std::move(sections))) {}

QString Tessary::toPlainText(const LabelFor& labelFor, QStringView freeWord,
                             const TitleFor& titleFor) const {
    QString report;
    for (const SpecSection& section : sections()) {
        report += titleFor(section.kind) + u'\n';
        for (const SpecRow& row : section.rows)
            report += u"  "_s + row.line(labelFor, freeWord) + u'\n';
        report += u'\n';
    }
    return trimmedTextEnd(report);
}
