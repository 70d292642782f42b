#pragma once

#include "app/app_providers/morvek_texts_provider.h"
#include "app/shell_strings/morvek_shell_strings.h"

// The frame's texts in the interface language in force, one property per text views read.
class MorvekShellStringsProvider : public MorvekTextsProvider {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the frame's root scope")
    MORVEK_SHELL_VIEW_STRINGS(MORVEK_TEXT_PROPERTY)

public:
    using MorvekTextsProvider::MorvekTextsProvider;

    const MorvekShellStrings& strings() const { return morvekShellStringsFor(locale()); }
};
