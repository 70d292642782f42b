import QtQuick
import QtQuick.Dialogs
import Tessary

// The toolkit's save dialog, for desktops whose portal offers none. Made on demand by the results
// area, so that a platform without this module (the Windows program, which has the system's
// dialog) never loads it.
FileDialog {
    id: dialog

    required property ReportSaver saver

    fileMode: FileDialog.SaveFile
    onAccepted: saver.saveTo(selectedFile, selectedNameFilter.index)
    onRejected: saver.cancel()
}
