import QtQuick
import Morvek.Core

// A card: the low surface-container fill with a faint outline and rounded corners.
Rectangle {
    color: Frame.theme.cardFill
    Behavior on color { ColorAnimation { duration: 200 } }
    radius: Frame.theme.cardRadius
    border.width: Frame.theme.cardBorderWidth
    border.color: Frame.theme.cardBorder
}
