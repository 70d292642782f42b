#pragma once

#include "app/app_providers/morvek_locale_controller.h"
#include "app_spec/app_spec.h"

// The identity and language sources tests give the frame: an application like this one, at a
// maker's site of its own, with no installer language, no environment and an English system.
inline AppSpec testAppSpec() {
    using namespace Qt::StringLiterals;
    return {u"tessary"_s, u"Tessary"_s, u"0.1.0"_s, u"Morvek"_s, u"https://maker.example"_s,
            {1100, 760},  {680, 480}};
}

inline LocaleSources fixedLocaleSources() {
    using namespace Qt::StringLiterals;
    return {.installerLanguage = [](const std::string&) { return std::nullopt; },
            .environment = [] { return std::nullopt; },
            .systemLocale = [] { return std::string("en_US"); }};
}
