#pragma once

#include "l10n/plural_forms.h"
#include "locale/morvek_locale.h"
#include "logic/models/tessary_exception.h"
#include "text/string_catalogue.h"

#include <array>
#include <string_view>

// The results screen's texts that views read, each by its name.
#define TESSARY_APP_VIEW_STRINGS(X)                                                                \
    X(loading)     /* under the progress indicator while the inventory is read */                  \
    X(failedTitle) /* heading of the failure view */                                               \
    X(retry)       /* button that starts a new load */                                             \
    X(copyAll)     /* button that copies the whole report */                                       \
    X(resultsName) /* the scrolling area of cards, for screen readers */

// The texts of a slow or failed load that views read, each by its name.
#define TESSARY_LOAD_VIEW_STRINGS(X)                                                               \
    X(slowNotice)           /* under the progress indicator once a load takes long */              \
    X(cancel)               /* button that stops a slow load */                                    \
    X(failedNoPowerShell)   /* above the error: Windows PowerShell is missing */                   \
    X(failedNothingWritten) /* above the error: the collector left no output */                    \
    X(failedUnreadable)     /* above the error: its output could not be read */                    \
    X(failedNothingFound)   /* above the error: its output holds no row */                         \
    X(failedStopped)        /* above the error: the user cancelled the load */                     \
    X(copyDetails)          /* button that copies the error's technical text */

// The window's actions beside Copy all and on each row, read by views.
#define TESSARY_WINDOW_ACTION_STRINGS(X)                                                           \
    X(refresh)    /* button and shortcut that read the machine again under the cards */            \
    X(saveReport) /* button that opens the file dialog; ends in an ellipsis */                     \
    X(copyValue)  /* a row's menu: copies the value alone */                                       \
    X(copyRow)    /* a row's menu: copies "label: value" */                                        \
    X(openFolder) /* beside the message after a save: shows the folder the report went to */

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
    // Saved reports, changes and dates. {date}, {row}, {value}, {day}, {month}, {year}, {hour}
    // and {minute} stand for what is put in.
    std::string_view reportComputer;   // header label before the computer's name
    std::string_view reportSaved;      // header label before the date and time of the report
    std::string_view changesSince;     // title of the changes since an earlier look, on {date}
    std::string_view noChangesSince;   // nothing changed since the earlier look on {date}
    std::string_view differencesTitle; // title of what differs between two compared files
    std::string_view noDifferences;    // the two compared files show the same inventory
    std::string_view changeWas;        // a changed {row} ("label: value") and its earlier {value}
    std::string_view changeAdded;      // a {row} that is new
    std::string_view changeRemoved;    // a {row} that is gone
    std::string_view datePattern;      // a date in words
    std::string_view dateTimePattern;  // a date with the time of day
    std::array<std::string_view, 12> monthNames; // as the date pattern takes them
    // Refresh, saving and copying one row
    TESSARY_WINDOW_ACTION_STRINGS(MORVEK_CATALOGUE_TEXT)
    std::string_view refreshFailed;   // a refresh failed and the earlier cards stay; ": reason"
    std::string_view saveDialogTitle; // title of the file dialog
    std::string_view formatText;      // the dialog's file types: the copied report
    std::string_view formatJson;      // ... the collector's document, which tessary-report reads
    std::string_view formatHtml;      // ... a page for a browser
    std::string_view savedToFile;     // confirmation: the {file}'s name and its {folder}
    std::string_view saveFailed;      // ": " and the reason follow
    // A slow or failed load
    TESSARY_LOAD_VIEW_STRINGS(MORVEK_CATALOGUE_TEXT)
    // The window's changes since the last look
    PluralText changesCount;       // the line above the cards: {n} changes since the look on {date}
    std::string_view rowWas;       // under a changed row's value, subdued: its earlier {value}
    std::string_view rowNew;       // beside the label of a row that is new since the last look
    std::string_view firstOfMonth; // a date's {day} on the first of a month ("1", French "1er")
    // A refresh told to screen readers
    std::string_view readAgain; // the machine was read again; nothing to tell of changes
    PluralText cardRows;        // a card as screen readers meet it: its {title} and {n} rows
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

// The sentence above a failed load's technical text for `reason`; empty where the causes cannot
// be told apart (`other`).
std::string_view failureSentence(const AppStrings& strings, CollectionFailure reason);
