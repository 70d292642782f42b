pragma ComponentBehavior: Bound
import QtQuick
import Morvek.Core

// The frame around every utility's content: a top bar with the logo, title, version, theme
// switch, language menu and overflow menu; the content; and a footer that links to the maker.
Item {
    id: shell

    // The content between the top bar and the footer.
    default property alias body: bodyHolder.data
    // True while content is scrolled under the top bar, which then casts a faint shadow.
    property bool scrolledUnder: false

    // The about dialog while it is open. It is made when opened, and its file with it: a window
    // that never opens it loads nothing of the toolkit's controls for it.
    property var aboutDialog: null

    // How long a view that had the keyboard outlives it, for screen readers still asking about it.
    readonly property int _screenReaderGrace: 2000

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

    // Shows `message` as showMessage() does, with a button named `action` that calls `run`.
    function showMessageWithAction(message: string, milliseconds: int, action: string, run) {
        snackbar.showWithAction(message, milliseconds, action, run);
    }

    // Tells screen readers `message` once, without showing it.
    function announce(message: string) {
        announcer.announce(message);
    }

    // Makes the menu of `button` from `file`, below the button, unless it is made already.
    // Untyped: Qt 6.4's ahead-of-time compiler crashes on this function with types.
    function _makeMenu(button, file) {
        if (!button.menu)
            button.menu = Qt.createComponent(file).createObject(button);
    }

    function _openAbout(openedByKeyboard: bool) {
        aboutDialog = Qt.createComponent("AboutDialog.qml").createObject(shell, {
            tagline: Qt.binding(() => Frame.texts.tagline),
            freeToUse: Qt.binding(() => Frame.texts.freeToUse),
            openedByKeyboard: openedByKeyboard
        });
        aboutDialog.closed.connect(() => {
            overflowButton.forceActiveFocus(
                aboutDialog.openedByKeyboard ? Qt.TabFocusReason : Qt.PopupFocusReason);
            // Kept a moment: a screen reader told of the focus change still asks the control
            // that had the keyboard, and falls silent when it is gone.
            aboutDialog.destroy(_screenReaderGrace);
            aboutDialog = null;
        });
        aboutDialog.open();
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

        MorvekLogo {
            id: logo
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            size: 26
        }
        // The title shrinks first when the bar is narrow; the version keeps its width. Whole
        // pixels: at 2x scale a fractional width rounded down cut the whole title short.
        Text {
            id: title
            objectName: "shellTitle"
            x: logo.x + logo.width + 10
            width: Math.max(0, Math.min(Math.ceil(implicitWidth),
                                        actions.x - 2 * 10 - version.width - 10 - x))
            anchors.verticalCenter: parent.verticalCenter
            text: Frame.title
            color: Frame.theme.onSurface
            font.pixelSize: 20
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            property int headingLevel: 1
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            id: version
            objectName: "shellVersion"
            // On whole pixels, as the text beside it ends where it will.
            x: Math.round(title.x + title.width + 10)
            anchors.verticalCenter: parent.verticalCenter
            text: "v" + Frame.version
            color: Frame.theme.subduedText
            font.pixelSize: 12
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            MorvekIconButton {
                objectName: "themeSwitch"
                iconName: shell.themeSwitch.icon
                toolTip: shell.themeSwitch.tip
                // The new name is said: a screen reader does not read again the name of the
                // control it is on.
                onClicked: {
                    Frame.toggleThemeMode();
                    shell.announce(shell.themeSwitch.tip);
                }
            }
            MorvekIconButton {
                id: languageButton
                objectName: "languageButton"
                iconName: "language"
                toolTip: Frame.texts.languageTooltip
                Accessible.role: Accessible.ButtonMenu
                Accessible.description: Frame.texts.opensMenu
                onClicked: {
                    shell._makeMenu(languageButton, "LanguageMenu.qml");
                    menu.open();
                }
            }
            MorvekIconButton {
                id: overflowButton
                objectName: "overflowButton"
                iconName: "more_vert"
                toolTip: Frame.texts.moreOptions
                Accessible.role: Accessible.ButtonMenu
                Accessible.description: Frame.texts.opensMenu
                onClicked: {
                    if (!menu) {
                        shell._makeMenu(overflowButton, "OverflowMenu.qml");
                        menu.aboutChosen.connect(
                            () => shell._openAbout(overflowButton.menu.openedByKeyboard));
                    }
                    menu.open();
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
}
