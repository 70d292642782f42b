#pragma once

#include "l10n/app_strings.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppStringsProvider;

// The application's texts in the language in force, for views. Every property changes in the same
// turn as the language, so each binding re-reads its text at once.
class LiveAppStrings : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(QString loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(QString failedTitle READ failedTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString retry READ retry NOTIFY changed FINAL)
    Q_PROPERTY(QString copyAll READ copyAll NOTIFY changed FINAL)
    Q_PROPERTY(QString copied READ copied NOTIFY changed FINAL)
    Q_PROPERTY(QString freeWord READ freeWord NOTIFY changed FINAL)
    Q_PROPERTY(QString sectionSystem READ sectionSystem NOTIFY changed FINAL)
    Q_PROPERTY(QString sectionCpu READ sectionCpu NOTIFY changed FINAL)
    Q_PROPERTY(QString sectionMemory READ sectionMemory NOTIFY changed FINAL)
    Q_PROPERTY(QString sectionGraphics READ sectionGraphics NOTIFY changed FINAL)
    Q_PROPERTY(QString sectionStorage READ sectionStorage NOTIFY changed FINAL)
    Q_PROPERTY(QString sectionBoard READ sectionBoard NOTIFY changed FINAL)
    Q_PROPERTY(QString sectionBios READ sectionBios NOTIFY changed FINAL)
    Q_PROPERTY(QString labelOsName READ labelOsName NOTIFY changed FINAL)
    Q_PROPERTY(QString labelOsBuild READ labelOsBuild NOTIFY changed FINAL)
    Q_PROPERTY(QString labelArch READ labelArch NOTIFY changed FINAL)
    Q_PROPERTY(QString labelCpuName READ labelCpuName NOTIFY changed FINAL)
    Q_PROPERTY(QString labelCpuCores READ labelCpuCores NOTIFY changed FINAL)
    Q_PROPERTY(QString labelCpuThreads READ labelCpuThreads NOTIFY changed FINAL)
    Q_PROPERTY(QString labelCpuClock READ labelCpuClock NOTIFY changed FINAL)
    Q_PROPERTY(QString labelRamTotal READ labelRamTotal NOTIFY changed FINAL)
    Q_PROPERTY(QString labelRamModules READ labelRamModules NOTIFY changed FINAL)
    Q_PROPERTY(QString labelGpuName READ labelGpuName NOTIFY changed FINAL)
    Q_PROPERTY(QString labelGpuDriver READ labelGpuDriver NOTIFY changed FINAL)
    Q_PROPERTY(QString labelBoard READ labelBoard NOTIFY changed FINAL)
    Q_PROPERTY(QString labelBiosVersion READ labelBiosVersion NOTIFY changed FINAL)
    Q_PROPERTY(QString labelBiosDate READ labelBiosDate NOTIFY changed FINAL)

public:
    explicit LiveAppStrings(AppStringsProvider& provider, QObject* parent = nullptr);

    QString loading() const { return _text(&AppStrings::loading); }
    QString failedTitle() const { return _text(&AppStrings::failedTitle); }
    QString retry() const { return _text(&AppStrings::retry); }
    QString copyAll() const { return _text(&AppStrings::copyAll); }
    QString copied() const { return _text(&AppStrings::copied); }
    QString freeWord() const { return _text(&AppStrings::freeWord); }
    QString sectionSystem() const { return _text(&AppStrings::sectionSystem); }
    QString sectionCpu() const { return _text(&AppStrings::sectionCpu); }
    QString sectionMemory() const { return _text(&AppStrings::sectionMemory); }
    QString sectionGraphics() const { return _text(&AppStrings::sectionGraphics); }
    QString sectionStorage() const { return _text(&AppStrings::sectionStorage); }
    QString sectionBoard() const { return _text(&AppStrings::sectionBoard); }
    QString sectionBios() const { return _text(&AppStrings::sectionBios); }
    QString labelOsName() const { return _text(&AppStrings::labelOsName); }
    QString labelOsBuild() const { return _text(&AppStrings::labelOsBuild); }
    QString labelArch() const { return _text(&AppStrings::labelArch); }
    QString labelCpuName() const { return _text(&AppStrings::labelCpuName); }
    QString labelCpuCores() const { return _text(&AppStrings::labelCpuCores); }
    QString labelCpuThreads() const { return _text(&AppStrings::labelCpuThreads); }
    QString labelCpuClock() const { return _text(&AppStrings::labelCpuClock); }
    QString labelRamTotal() const { return _text(&AppStrings::labelRamTotal); }
    QString labelRamModules() const { return _text(&AppStrings::labelRamModules); }
    QString labelGpuName() const { return _text(&AppStrings::labelGpuName); }
    QString labelGpuDriver() const { return _text(&AppStrings::labelGpuDriver); }
    QString labelBoard() const { return _text(&AppStrings::labelBoard); }
    QString labelBiosVersion() const { return _text(&AppStrings::labelBiosVersion); }
    QString labelBiosDate() const { return _text(&AppStrings::labelBiosDate); }

Q_SIGNALS:
    void changed();

private:
    QString _text(QStringView AppStrings::*text) const;

    AppStringsProvider& _provider;
};
