#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A bus daemon of the test's own. It starts no services on demand, so only the fake portal can
// ever answer, whatever is installed on the machine.
class PrivateBus {
public:
    PrivateBus() {
        using namespace Qt::StringLiterals;
        if (!_dir.isValid())
            return;
        const QString config = _dir.filePath(u"bus.conf"_s);
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(uR"(<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)"_s.arg(_dir.path())
                       .toUtf8());
        file.close();
        _daemon.start(u"dbus-daemon"_s,
                      {u"--config-file="_s + config, u"--print-address"_s, u"--nofork"_s});
        while (!_daemon.canReadLine() && _daemon.waitForReadyRead(10'000)) {
        }
        address = QString::fromUtf8(_daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        _daemon.terminate();
        _daemon.waitForFinished();
    }

    // Empty when the daemon did not start.
    QString address;

private:
    QTemporaryDir _dir;
    QProcess _daemon;
};
