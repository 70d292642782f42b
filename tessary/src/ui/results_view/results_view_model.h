#pragma once

#include "l10n/app_strings_provider.h"
#include "logic/models/load_state.h"
#include "ui/results_view/section_list_model.h"

#include <QObject>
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
// in the language in force, the sections to show as cards, and the two actions of the screen.
// The views only bind to it; the state lives in the scope's controller.
class ResultsViewModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Results)
    QML_SINGLETON

    Q_PROPERTY(SpecsLoad::SpecsPhase phase READ phase NOTIFY stateChanged FINAL)
    // The failure's text as the controller stored it; empty unless the load failed with one.
    Q_PROPERTY(QString error READ error NOTIFY stateChanged FINAL)
    Q_PROPERTY(AppStringsProvider* texts READ texts CONSTANT FINAL)
    Q_PROPERTY(SectionListModel* sections READ sections CONSTANT FINAL)

public:
    explicit ResultsViewModel(TessaryScope& scope, QObject* parent = nullptr);

    // The instance of the scope the start-up installed as root.
    static ResultsViewModel* create(QQmlEngine* engine, QJSEngine*);

    SpecsPhase phase() const;
    QString error() const;
    AppStringsProvider* texts() const;
    SectionListModel* sections() { return &_sections; }

    // Starts a load and does not wait for it; a load already running is not started twice.
    Q_INVOKABLE void load();

    // Puts the plain-text report on the clipboard, in the language in force now, and returns the
    // confirmation in that same language, so that a change of language afterwards does not alter
    // a message about this copy. Without an inventory nothing is copied and the result is empty.
    Q_INVOKABLE QString copyReport();

Q_SIGNALS:
    void stateChanged();

private:
    TessaryScope& _scope;
    SectionListModel _sections;
};
