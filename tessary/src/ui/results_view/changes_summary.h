#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppStringsProvider;
class LoadRecorder;

// What changed since the last look, as the line above the cards tells it, in the language in
// force: "2 changes since 3 December 2026" and the changes in words under their sections' titles,
// or, when the machine is as it was, "No changes since …" with no list. Empty on the first load
// ever, until the history has answered, and when it could not.
class ChangesSummary : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(QString line READ line NOTIFY changed FINAL)
    Q_PROPERTY(int count READ count NOTIFY changed FINAL)
    // { title, lines } per section with changes, in the cards' order: each change as one line,
    // "Modules: 3 × 16 GB (was: 2 × 16 GB)", "ST2000DM008: 2 TB (removed)".
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed FINAL)

public:
    ChangesSummary(const LoadRecorder& recorder, AppStringsProvider& strings,
                   QObject* parent = nullptr);

    const QString& line() const { return _line; }
    int count() const { return _count; }
    const QVariantList& sections() const { return _sections; }

    // A refresh's reading is on show: once the history has answered for it, screen readers hear
    // what it found.
    void tellRefresh();

Q_SIGNALS:
    void changed();
    // What screen readers hear once after a load, not again for a new language: the line when
    // the load found changes; after a refresh that found none, the quiet line, or that the
    // machine was read again where the history could not tell.
    void toAnnounce(const QString& text);

private:
    void _update();

    const LoadRecorder& _recorder;
    AppStringsProvider& _strings;
    QString _line;
    int _count = 0;
    QVariantList _sections;
    // A refresh waits for its record to be told.
    bool _refreshToTell = false;
};
