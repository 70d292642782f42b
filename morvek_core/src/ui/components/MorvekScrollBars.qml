import QtQuick
import QtQuick.Controls.Basic

// The scroll bars of a `MorvekScrollArea`'s flickable: the vertical one as needed, the horizontal
// one always while the content is wider than the view.
QtObject {
    id: bars

    required property Flickable flickable

    readonly property ScrollBar vertical: ScrollBar {
        parent: bars.flickable
        Accessible.ignored: !visible
    }
    readonly property ScrollBar horizontal: ScrollBar {
        parent: bars.flickable
        policy: bars.flickable.contentWidth > bars.flickable.width ? ScrollBar.AlwaysOn
                                                                    : ScrollBar.AlwaysOff
        Accessible.ignored: !visible
    }

    Component.onCompleted: {
        flickable.ScrollBar.vertical = vertical;
        flickable.ScrollBar.horizontal = horizontal;
    }
}
