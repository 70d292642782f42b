import QtQuick

// Says a short text to screen readers without showing anything: a notification that appears for a
// moment, which screen readers read out as it shows. Outside that moment it is not in the
// accessibility tree at all.
Item {
    id: announcer

    // Reads `message` out once.
    function announce(message: string) {
        // Into the tree before it shows: screen readers are told of the showing only for an item
        // that is in the tree.
        Accessible.name = message;
        Accessible.ignored = false;
        visible = false;
        visible = true;
        lifetime.restart();
    }

    width: 0
    height: 0
    visible: false
    Accessible.role: Accessible.Notification
    Accessible.ignored: true

    // Long enough for a screen reader to ask for the text after it heard of the showing.
    Timer {
        id: lifetime
        interval: 5000
        onTriggered: {
            announcer.visible = false;
            announcer.Accessible.ignored = true;
        }
    }
}
