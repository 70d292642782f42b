#pragma once

#include "locale/morvek_locale.h"
#include "text/string_catalogue.h"

#include <string_view>

// The results screen's texts that views read, each by its name.
#define TESSARY_APP_VIEW_STRINGS(X)                                                                \
    X(loading)     /* under the progress indicator while the inventory is read */                  \
    X(failedTitle) /* heading of the failure view */                                               \
    X(retry)       /* button that starts a new load */                                             \
    X(copyAll)     /* button that copies the whole report */                                       \
    X(resultsName) /* the scrolling area of cards, for screen readers */

// Every fixed text of the results screen in one language, in UTF-8. Each text is read by its name;
// texts that need composition, such as the free-space phrase, are put together by their callers.
struct AppStrings {
    // Screen texts
    TESSARY_APP_VIEW_STRINGS(MORVEK_CATALOGUE_TEXT)
    std::string_view copied;   // confirmation after the report was copied
    std::string_view freeWord; // word before a volume's free space
    // Section titles, one per section kind
    std::string_view sectionSystem;
    std::string_view sectionCpu;
    std::string_view sectionMemory;
    std::string_view sectionGraphics;
    std::string_view sectionStorage;
    std::string_view sectionBoard;
    std::string_view sectionBios;
    // Row labels
    std::string_view labelOsName;
    std::string_view labelOsBuild;
    std::string_view labelArch;
    std::string_view labelCpuName;
    std::string_view labelCpuCores;
    std::string_view labelCpuThreads;
    std::string_view labelCpuClock;
    std::string_view labelRamTotal;
    std::string_view labelRamModules;
    std::string_view labelGpuName;
    std::string_view labelGpuDriver;
    std::string_view labelBoard;
    std::string_view labelBiosVersion;
    std::string_view labelBiosDate;
};

// One constant catalogue per interface language, each in its own unit.
extern const AppStrings AppStringsEn;
extern const AppStrings AppStringsRu;
extern const AppStrings AppStringsId;
extern const AppStrings AppStringsCs;
extern const AppStrings AppStringsDe;
extern const AppStrings AppStringsEs;
extern const AppStrings AppStringsFr;
extern const AppStrings AppStringsIt;
extern const AppStrings AppStringsNl;
extern const AppStrings AppStringsPl;
extern const AppStrings AppStringsPt;
extern const AppStrings AppStringsSv;
extern const AppStrings AppStringsTr;
extern const AppStrings AppStringsZh;
extern const AppStrings AppStringsJa;
extern const AppStrings AppStringsKo;

// The catalogue of `locale`; English for a value without one.
const AppStrings& appStringsFor(MorvekLocale locale);
