#pragma once

#include "l10n/app_strings_provider.h"
#include "logic/models/load_state.h"
#include "logic/saving/report_saver.h"
#include "ui/results_view/changes_summary.h"
#include "ui/results_view/section_list_model.h"

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class TessaryScope;

// The load's phase as the views name it (SpecsPhase.Ready): the logic library declares the enum
// without the QML library, this module registers it once.
namespace SpecsPhaseForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(SpecsLoad)
QML_NAMED_ELEMENT(SpecsPhase)
} // namespace SpecsPhaseForeign

// What the results screen sees of the application's scope: the load's phase and error, the texts
// in the language in force, the sections to show as cards, and the actions of the screen.
// The views only bind to it; the state lives in the scope's controller.
class ResultsViewModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Results)
    QML_SINGLETON

    Q_PROPERTY(SpecsLoad::SpecsPhase phase READ phase NOTIFY stateChanged FINAL)
    // The failure's text as the controller stored it; empty unless the load failed with one.
    Q_PROPERTY(QString error READ error NOTIFY stateChanged FINAL)
    // A short sentence in the interface language on why the load failed, where the cause is one
    // the program can tell; empty otherwise.
    Q_PROPERTY(QString failureSummary READ failureSummary NOTIFY failureSummaryChanged FINAL)
    // Whether the running load has taken long enough to offer Cancel.
    Q_PROPERTY(bool slow READ slow NOTIFY slowChanged FINAL)
    Q_PROPERTY(AppStringsProvider* texts READ texts CONSTANT FINAL)
    Q_PROPERTY(SectionListModel* sections READ sections CONSTANT FINAL)
    // What changed since the last look, for the line above the cards.
    Q_PROPERTY(ChangesSummary* changes READ changes CONSTANT FINAL)
    Q_PROPERTY(ReportSaver* saver READ saver CONSTANT FINAL)
    // True while a refresh reads the machine under the cards on show.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged FINAL)

public:
    explicit ResultsViewModel(TessaryScope& scope, QObject* parent = nullptr);

    // The instance of the scope the start-up installed as root.
    static ResultsViewModel* create(QQmlEngine* engine, QJSEngine*);

    SpecsPhase phase() const;
    QString error() const;
    QString failureSummary() const;
    bool slow() const;
    AppStringsProvider* texts() const;
    SectionListModel* sections() { return &_sections; }
    ChangesSummary* changes() { return &_changes; }
    bool refreshing() const;
    ReportSaver* saver() const;

    // Starts a load and does not wait for it; a load already running is not started twice.
    Q_INVOKABLE void load();

    // Stops the running load, which then ends as failed (stopped).
    Q_INVOKABLE void cancel();

    // Puts the failure's technical text on the clipboard and returns the confirmation in the
    // language in force; without a failure nothing is copied and the result is empty.
    Q_INVOKABLE QString copyError();

    // Puts the plain-text report on the clipboard, in the language in force now, ending with the
    // changes since the last look when there are any, and returns the confirmation in that same
    // language, so that a change of language afterwards does not alter
    // a message about this copy. Without an inventory nothing is copied and the result is empty.
    Q_INVOKABLE QString copyReport();

    // Puts `text` (one row's value or line) on the clipboard and returns the confirmation in the
    // language in force.
    Q_INVOKABLE QString copyText(const QString& text);

    // Reads the machine again while the cards stay; a failure arrives as refreshFailed().
    Q_INVOKABLE void refresh();

    // Asks where to save the report, with a dialog owned by `from`'s window; see ReportSaver.
    Q_INVOKABLE void saveReport(QQuickItem* from);

Q_SIGNALS:
    void stateChanged();
    void refreshingChanged();
    // What to tell the user, in the interface language, with the failure's own text.
    void refreshFailed(const QString& message);
    void failureSummaryChanged();
    void slowChanged();

private:
    TessaryScope& _scope;
    SectionListModel _sections;
    ChangesSummary _changes;
};
