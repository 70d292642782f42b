#pragma once

#include <QString>
#include <QStringList>

// Windows PowerShell's full path, looked up afresh for every run, never in the current folder or
// the program's own: a powershell.exe planted where the program was started must not run. Throws
// a TessaryException (collectorMissing) when there is none. Outside Windows, where only tests run
// the Windows collector, the search path's "powershell".
QString locatePowerShell();

// The folders where Windows looks for it, in order: the system folder, Windows PowerShell's own
// folder (`windowsFolder`\System32\WindowsPowerShell\v1.0), then each folder of `searchPath`
// (PATH's value) as written, with quotes around an entry dropped. An entry that is not a full
// path (".", "bin", "\tools", "C:tools") would be taken from the current folder or drive, so it
// is left out, as are empty ones.
QStringList powerShellFolders(const QString& systemFolder, const QString& windowsFolder,
                              const QString& searchPath);
