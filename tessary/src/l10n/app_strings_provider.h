#pragma once

#include "app/app_providers/morvek_texts_provider.h"
#include "l10n/app_strings.h"

// The application's texts in the interface language in force: the catalogue for code, one
// property per text views read.
class AppStringsProvider : public MorvekTextsProvider {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application's scope")
    TESSARY_APP_VIEW_STRINGS(MORVEK_TEXT_PROPERTY)
    TESSARY_WINDOW_ACTION_STRINGS(MORVEK_TEXT_PROPERTY)
    TESSARY_LOAD_VIEW_STRINGS(MORVEK_TEXT_PROPERTY)

public:
    using MorvekTextsProvider::MorvekTextsProvider;

    const AppStrings& strings() const { return appStringsFor(locale()); }
};
