pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Morvek.Core

// The about dialog: the application, its version, the maker's legal line and link, and the
// licences of what the program is built with. Built when opened, so the year is today's. Screen
// readers meet a dialog named by the application's title, and every text on it.
Dialog {
    id: dialog

    required property string tagline
    required property string freeToUse
    // Whether the keyboard opened the dialog: its first focus then shows the ring, and closing it
    // puts the keyboard, with its ring, back on the button that opened it.
    property bool openedByKeyboard: false
    // Whether the keyboard made the latest move between pages, so that where it lands shows the
    // ring just as it would after Tab.
    property bool _movedByKeyboard: false
    readonly property int year: new Date().getFullYear()
    // The about page, and the licence page over it while it is open.
    readonly property StackView pages: contentItem as StackView

    title: Frame.title
    // The about page shows the title itself, larger.
    header: null
    modal: true
    focus: true
    // Escape steps back one page at a time and closes the dialog only from the about page (the
    // pages handle it), so the popup must not take it first.
    closePolicy: Popup.CloseOnPressOutside
    anchors.centerIn: T.Overlay.overlay
    // As wide as the page on show asks (a licence text asks for 80 columns), within the window.
    width: Math.min(Math.max(420, (pages.currentItem ? pages.currentItem.implicitWidth : 0)
                                  + leftPadding + rightPadding),
                    (parent ? parent.width : 420) - 48)
    padding: 24
    background: Rectangle {
        radius: 28
        color: Frame.theme.surfaceContainerHigh
    }
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.32) }

    // The dialog stays inside the window, however small; its pages fit the height they are given.
    height: Math.min(implicitHeight, (parent ? parent.height : implicitHeight) - 48)

    // Gives the keyboard to `page`, which passes it on to its own focused control. A control that
    // had the focus already would keep its old reason (the popup's, which never shows the ring),
    // so it is given the new one. Letting go of the focus first instead would put it on the pages'
    // stack for a moment, which screen readers announce as a nameless pane.
    function _focusPage(page: Item, byKeyboard: bool) {
        const reason = byKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason;
        page.forceActiveFocus(reason);
        const control = pages.Window.activeFocusItem;
        if (control instanceof MorvekControl)
            control.focusReason = reason;
    }

    onOpened: _focusPage(pages.currentItem, openedByKeyboard)

    // The licences page, made when first shown and kept with the dialog: a page the stack made
    // itself would go as it is left, and with it the entry that had the keyboard, before a screen
    // reader has read where the keyboard went.
    property Item _licencesPage: null
    function _licences(): Item {
        if (!_licencesPage)
            _licencesPage = licencesPage.createObject(null);
        return _licencesPage;
    }

    // Each page takes the keyboard when it comes on show: the about page on its Close button, or
    // back on View licences; the licences page on its list.
    contentItem: StackView {
        implicitHeight: currentItem ? currentItem.implicitHeight : 0
        // Only a holder of the pages: screen readers meet the page's texts and controls right in
        // the dialog, with no nameless pane around them.
        Accessible.ignored: true
        initialItem: aboutPage
        onCurrentItemChanged: {
            if (currentItem)
                dialog._focusPage(currentItem, dialog._movedByKeyboard);
        }
    }

    Component {
        id: aboutPage
        // Holds the keyboard from the moment the dialog opens, so that it never rests on the
        // pages' stack itself.
        FocusScope {
            focus: true
            implicitWidth: aboutContent.implicitWidth
            implicitHeight: aboutContent.implicitHeight
            Keys.onEscapePressed: dialog.close()

            ColumnLayout {
                id: aboutContent
                anchors.fill: parent
                spacing: 8
                Text {
                    objectName: "aboutTitle"
                    property int headingLevel: 1
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    Accessible.ignored: !visible
                    text: Frame.title
                    color: Frame.theme.onSurface
                    font.pixelSize: 24
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                }
                // Read with the legal line: screen readers read a dialog's texts of three words
                // and more, and the version is one.
                Text {
                    objectName: "aboutVersion"
                    Accessible.ignored: true
                    text: Frame.version
                    color: Frame.theme.onSurfaceVariant
                    font.pixelSize: 14
                }
                // For screen readers also the version before it and the line under the link,
                // which in a language without spaces is a single word to them.
                Text {
                    objectName: "aboutLegal"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "v" + Frame.version + " · " + text + " · " + dialog.freeToUse
                    Accessible.ignored: !visible
                    Layout.topMargin: 12
                    Layout.fillWidth: true
                    text: "© " + dialog.year + " " + Frame.makerName + " — " + dialog.tagline
                    color: Frame.theme.onSurfaceVariant
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }
                MorvekLink {
                    objectName: "aboutLink"
                    Layout.topMargin: 12
                    Layout.maximumWidth: parent.width
                    text: Frame.makerUrl
                    onClicked: Frame.openAboutLink()
                }
                Text {
                    objectName: "aboutFreeToUse"
                    Accessible.ignored: true
                    Layout.topMargin: 4
                    Layout.fillWidth: true
                    text: dialog.freeToUse
                    color: Frame.theme.onSurfaceVariant
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                }
                RowLayout {
                    Layout.topMargin: 16
                    Layout.alignment: Qt.AlignRight
                    spacing: 8
                    MorvekTextButton {
                        objectName: "viewLicenses"
                        text: Frame.texts.viewLicenses
                        onClicked: {
                            dialog._movedByKeyboard = pressedByKeyboard;
                            dialog.pages.push(dialog._licences());
                        }
                    }
                    MorvekTextButton {
                        objectName: "closeAbout"
                        focus: true
                        text: Frame.texts.close
                        onClicked: dialog.close()
                    }
                }
            }
        }
    }

    Component {
        id: licencesPage
        LicencesPage {
            focus: true
            onBack: byKeyboard => {
                dialog._movedByKeyboard = byKeyboard;
                dialog.pages.pop();
            }
        }
    }
}
