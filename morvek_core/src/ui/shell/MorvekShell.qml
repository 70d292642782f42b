pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Morvek.Core

// The frame around every utility's content: a top bar with the logo, title, version, theme
// switch, language menu and overflow menu; the content; and a footer that links to the maker.
Item {
    id: shell

    // The content between the top bar and the footer.
    default property alias body: bodyHolder.data
    // True while content is scrolled under the top bar, which then casts a faint shadow.
    property bool scrolledUnder: false

    // The about dialog while it is open.
    property AboutDialog aboutDialog: null

    // The switch names the mode a press moves to.
    readonly property var themeSwitch: ({
        "system": { icon: "light_mode", tip: Frame.texts.switchToLight },
        "light": { icon: "dark_mode", tip: Frame.texts.switchToDark },
        "dark": { icon: "brightness_auto", tip: Frame.texts.switchToSystem }
    })[Frame.themeMode.mode]

    // Shows a transient message at the bottom of the content, above the footer.
    function showMessage(message: string, milliseconds: int) {
        snackbar.show(message, milliseconds);
    }

    // Tells screen readers `message` once, without showing it.
    function announce(message: string) {
        announcer.announce(message);
    }

    // Once per run: settings that will not be saved are worth knowing before they are changed.
    Component.onCompleted: {
        if (Frame.settingsNotice !== "")
            shell.showMessage(Frame.settingsNotice, 12000);
    }

    Rectangle {
        id: topBar
        objectName: "topBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        color: Frame.theme.topBar
        Behavior on color { ColorAnimation { duration: 200 } }
        z: 1

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            spacing: 10

            MorvekLogo {
                size: 26
            }
            Text {
                id: title
                objectName: "shellTitle"
                text: Frame.title
                color: Frame.theme.onSurface
                font.pixelSize: 20
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Layout.fillWidth: true
                // Whole pixels: the layout rounds sizes down, and at 2x scale a fractional width
                // rounded down cut the whole title short.
                Layout.maximumWidth: Math.ceil(implicitWidth)
                Layout.minimumWidth: 0
            }
            Text {
                objectName: "shellVersion"
                text: "v" + Frame.version
                color: Frame.theme.subduedText
                font.pixelSize: 12
                Layout.alignment: Qt.AlignBaseline
            }
            Item {
                Layout.fillWidth: true
            }
            MorvekIconButton {
                objectName: "themeSwitch"
                iconName: shell.themeSwitch.icon
                toolTip: shell.themeSwitch.tip
                onClicked: Frame.toggleThemeMode()
            }
            MorvekIconButton {
                id: languageButton
                objectName: "languageButton"
                iconName: "language"
                toolTip: Frame.texts.languageTooltip
                menu: languageMenu
                Accessible.role: Accessible.ButtonMenu
                onClicked: languageMenu.open()

                MorvekMenu {
                    id: languageMenu
                    objectName: "languageMenu"
                    // It opens on the language in force, in view and, for the keyboard, current.
                    openingIndex: Frame.localeIndex
                    // After a choice, or Escape, the keyboard is back on the button, with its ring
                    // when the keyboard opened the menu.
                    onClosed: languageButton.forceActiveFocus(
                        openedByKeyboard ? Qt.TabFocusReason : Qt.PopupFocusReason)

                    Repeater {
                        model: languageMenu.populated ? Frame.localeCodes : []
                        delegate: MorvekMenuItem {
                            required property string modelData
                            text: Frame.nativeName(modelData)
                            checkable: true
                            checked: Frame.locale.code === modelData
                            // Choosing always sets, also the language already in force.
                            onTriggered: Frame.chooseLocale(modelData)
                        }
                    }
                }
            }
            MorvekIconButton {
                id: overflowButton
                objectName: "overflowButton"
                iconName: "more_vert"
                toolTip: Frame.texts.moreOptions
                menu: overflowMenu
                Accessible.role: Accessible.ButtonMenu
                onClicked: overflowMenu.open()

                MorvekMenu {
                    id: overflowMenu
                    objectName: "overflowMenu"

                    Repeater {
                        model: overflowMenu.populated ? 1 : 0
                        delegate: MorvekMenuItem {
                            objectName: "aboutEntry"
                            text: Frame.texts.about
                            onTriggered: {
                                shell.aboutDialog = aboutDialogComponent.createObject(shell, {
                                    openedByKeyboard: overflowMenu.openedByKeyboard
                                });
                                shell.aboutDialog.open();
                            }
                        }
                    }
                }
            }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.bottom }
            height: 3
            visible: shell.scrolledUnder
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, Frame.dark ? 0.3 : 0.12) }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }

    Item {
        id: bodyHolder
        objectName: "shellBody"
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: footer.top }
    }

    MorvekSnackbar {
        id: snackbar
        objectName: "snackbar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: footer.top
        anchors.bottomMargin: 12
        maximumWidth: Math.min(560, shell.width - 32)
        z: 2
    }

    MorvekAnnouncer {
        id: announcer
        objectName: "announcer"
    }

    // A link that no browser took would otherwise do nothing at all.
    Connections {
        target: Frame
        function onLinkNotOpened() {
            shell.showMessage(Frame.texts.linkNotOpened, 6000);
        }
    }

    FooterBar {
        id: footer
        objectName: "footer"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        makerName: Frame.makerName
        tagline: Frame.texts.tagline
        feedbackLabel: Frame.feedbackLabel
        url: Frame.feedbackUrl
        onActivated: Frame.openFeedback()
    }

    Component {
        id: aboutDialogComponent
        AboutDialog {
            tagline: Frame.texts.tagline
            freeToUse: Frame.texts.freeToUse
            onClosed: {
                overflowButton.forceActiveFocus(
                    openedByKeyboard ? Qt.TabFocusReason : Qt.PopupFocusReason);
                shell.aboutDialog = null;
                destroy();
            }
        }
    }
}
