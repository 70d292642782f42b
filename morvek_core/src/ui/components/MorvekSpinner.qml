import QtQuick
import QtQuick.Controls.Basic
import Morvek.Core

// The spinner of a `MorvekBusySign`.
BusyIndicator {
    palette.dark: Frame.theme.primary
    Accessible.ignored: true
}
