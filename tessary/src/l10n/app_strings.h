#pragma once

#include "locale/morvek_locale.h"

#include <QStringView>

// Every fixed text of the results screen in one language. Each text is read by its name; texts that
// need composition, such as the free-space phrase, are put together by their callers.
struct AppStrings {
    // Screen texts
    QStringView loading;     // under the progress indicator while the inventory is read
    QStringView failedTitle; // heading of the failure view
    QStringView retry;       // button that starts a new load
    QStringView copyAll;     // button that copies the whole report
    QStringView copied;      // confirmation after the report was copied
    QStringView freeWord;    // word before a volume's free space
    // Section titles, one per section kind
    QStringView sectionSystem;
    QStringView sectionCpu;
    QStringView sectionMemory;
    QStringView sectionGraphics;
    QStringView sectionStorage;
    QStringView sectionBoard;
    QStringView sectionBios;
    // Row labels
    QStringView labelOsName;
    QStringView labelOsBuild;
    QStringView labelArch;
    QStringView labelCpuName;
    QStringView labelCpuCores;
    QStringView labelCpuThreads;
    QStringView labelCpuClock;
    QStringView labelRamTotal;
    QStringView labelRamModules;
    QStringView labelGpuName;
    QStringView labelGpuDriver;
    QStringView labelBoard;
    QStringView labelBiosVersion;
    QStringView labelBiosDate;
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
