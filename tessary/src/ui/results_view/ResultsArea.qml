pragma ComponentBehavior: Bound
import QtQuick
import Morvek.Core
import Tessary

// The content of the home screen: the view of the load's phase. It starts the first load, offers
// a retry after a failure and shows the inventory as cards under a button that copies it all.
Item {
    id: area

    // Space between the list's column and the edges of a narrow window.
    readonly property int padding: 24
    // The shell around the area, which shows transient messages; null where there is none.
    required property MorvekShell shell

    // Puts the report on the clipboard in the language of this moment and confirms it in that same
    // language, even if the language changes while the message is on screen.
    function _copyAll() {
        _confirm(Results.copyReport());
    }

    // Shows a copy's confirmation, when something was copied.
    function _confirm(confirmation: string) {
        if (confirmation.length > 0 && area.shell)
            area.shell.showMessage(confirmation, 4000);
    }

    // Whether the last retry came from the keyboard: the keyboard's next place then shows its ring.
    property bool _retriedByKeyboard: false

    // Whether the keyboard is free to be placed: nowhere yet, or on a view of this area that has
    // just gone. A menu, a dialog or the top bar that has it keeps it.
    function _keyboardIsFree(): bool {
        const focused = Window.activeFocusItem;
        if (!focused || focused === Window.contentItem)
            return true;
        for (let item = focused; item; item = item.parent) {
            if (item === area)
                return true;
        }
        return false;
    }

    // The keyboard follows the phase: onto the retry button after a failure, so that Enter tries
    // again, and onto the list once the inventory is there, so that the arrows scroll it.
    function _placeKeyboard() {
        // A refresh keeps the view and the keyboard where they are.
        const view = _viewOnShow();
        if (view === _placedFor)
            return;
        _placedFor = view;
        if (!_keyboardIsFree())
            return;
        const reason = _retriedByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason;
        if (Results.phase === SpecsPhase.Failed)
            _giveKeyboard(_failedView.retryButton, reason);
        else if (Results.phase === SpecsPhase.Ready)
            list.takeKeyboard(reason);
        else if (Results.slow)
            _giveKeyboard(_loadingView.cancelButton, Qt.OtherFocusReason);
    }

    // The view the keyboard was last placed in; a slow load's view, with Cancel, is a view of its
    // own.
    property string _placedFor: ""
    function _viewOnShow(): string {
        return Results.phase === SpecsPhase.Loading && Results.slow ? "slow" : String(Results.phase);
    }

    // The control may have the keyboard back already, kept while it was hidden: its reason is set
    // as well, so that the ring follows how the user got there.
    function _giveKeyboard(control, reason) {
        control.forceActiveFocus(reason);
        control.focusReason = reason;
    }

    // One look at the phase, no watching: a load still to come is queued to run after this
    // build, never inside it; an area set up again over a finished load starts nothing.
    Component.onCompleted: {
        _announcedPhase = Results.phase;
        _makeViews();
        _makeChangesLine();
        if (Results.phase === SpecsPhase.Loading)
            firstLoad.start();
        else
            _placeKeyboard();
    }
    // Fires once the event loop is back, after the build that started it. The program may have
    // started the load before the views were built; one that has ended meanwhile is not repeated.
    Timer {
        id: firstLoad
        interval: 0
        onTriggered: {
            if (Results.phase === SpecsPhase.Loading)
                Results.load();
        }
    }

    // A load that ends within a moment shows no loading view, which would only flash; a slow one
    // (a collector that starts a process) shows it after that moment.
    property bool _loadIsSlow: false
    Timer {
        interval: 300
        running: Results.phase === SpecsPhase.Loading
        onTriggered: {
            area._loadIsSlow = true;
            area._makeViews();
        }
    }

    // Placed once the views have followed the new phase.
    Connections {
        target: Results
        function onStateChanged() {
            if (Results.phase !== SpecsPhase.Loading)
                area._loadIsSlow = false;
            area._makeViews();
            keyboardPlacement.start();
            area._announcePhase();
        }
        // The earlier cards stay; the message says why they did not change, long enough to read
        // the reason.
        function onRefreshFailed(message: string) {
            if (area.shell)
                area.shell.showMessage(message, 8000);
        }
        function onSlowChanged() {
            area._makeViews();
            keyboardPlacement.start();
        }
    }

    // The phase screen readers were last told of; the one on show at start needs no telling.
    property int _announcedPhase: -1

    // Screen readers hear once that a load has started or failed; the inventory itself is read
    // where the keyboard lands.
    function _announcePhase() {
        if (Results.phase === _announcedPhase || !area.shell)
            return;
        _announcedPhase = Results.phase;
        if (Results.phase === SpecsPhase.Loading)
            area.shell.announce(Results.texts.loading);
        else if (Results.phase === SpecsPhase.Failed)
            area.shell.announce(_failureText());
    }

    // The failure as one text: its heading, what it means, the technical text. Read from the
    // state itself, so that an announcement made as the phase changes never gets the last one's.
    function _failureText(): string {
        return Results.texts.failedTitle + "."
                + (Results.failureSummary.length > 0 ? " " + Results.failureSummary : "")
                + (Results.error.length > 0 ? " " + Results.error : "");
    }

    function _saveReport(byKeyboard: bool) {
        _savedByKeyboard = byKeyboard;
        Results.saveReport(area);
    }

    // Whether the save began from the keyboard: it comes back to the button with its ring.
    property bool _savedByKeyboard: false
    // The toolkit's save dialog while it is open.
    property QtObject saveDialog: null

    Connections {
        target: Results.saver
        // A failure stays long enough to read its reason.
        // A saved report's message offers to show its folder.
        function onFinished(message: string, saved: bool) {
            if (!area.shell)
                return;
            if (saved)
                area.shell.showMessageWithAction(message, 8000, Results.texts.openFolder,
                                                 () => Results.saver.openSavedFolder());
            else
                area.shell.showMessage(message, 8000);
        }
        function onToolkitDialogNeeded(title: string, nameFilters: list<string>, chosenFilter: int,
                                       folder: url) {
            const component = Qt.createComponent("SaveReportDialog.qml");
            const dialog = component.createObject(area, {
                saver: Results.saver, title: title, nameFilters: nameFilters, currentFolder: folder
            });
            if (!dialog) {
                Results.saver.fail(component.errorString());
                return;
            }
            dialog.selectedNameFilter.index = chosenFilter;
            // Made for one save: the keyboard goes back to the button once it is closed.
            const done = () => {
                saveButton.forceActiveFocus(area._savedByKeyboard ? Qt.TabFocusReason
                                                                   : Qt.PopupFocusReason);
                area.saveDialog = null;
                dialog.destroy();
            };
            dialog.accepted.connect(done);
            dialog.rejected.connect(done);
            area.saveDialog = dialog;
            dialog.open();
        }
    }

    Shortcut {
        sequence: "Ctrl+S"
        enabled: Results.phase === SpecsPhase.Ready
        onActivated: area._saveReport(true)
    }

    // F5 and Ctrl+R read the machine again wherever the keyboard is in the window; after a
    // failure they try again, as the failure view's button does.
    Shortcut {
        sequences: ["F5", "Ctrl+R"]
        enabled: Results.phase !== SpecsPhase.Loading
        onActivated: Results.refresh()
    }

    Timer {
        id: keyboardPlacement
        interval: 0
        onTriggered: area._placeKeyboard()
    }

    // The loading and failure views are made the first time their phase shows them, then kept:
    // a start whose load ends within a moment builds neither. Files of their own, as a Loader of
    // Qt 6.4 cannot create the bound components of this file.
    property var _loadingView: null
    property var _failedView: null
    function _makeViews() {
        // A slow load gives Cancel the keyboard even before its view comes on show.
        if (!_loadingView && Results.phase === SpecsPhase.Loading && (_loadIsSlow || Results.slow))
            _loadingView = Qt.createComponent("LoadingView.qml").createObject(area, { area: area });
        if (!_failedView && Results.phase === SpecsPhase.Failed)
            _failedView = Qt.createComponent("FailureView.qml").createObject(area, { area: area });
    }

    // The changes line is made the first time a load's comparison gives it a text, then kept: the
    // history answers only after the cards are on show, and a first look ever has no line.
    property var _changesLine: null
    function _makeChangesLine() {
        if (_changesLine || Results.changes.line.length === 0)
            return;
        _changesLine = Qt.createComponent("ChangesLine.qml").createObject(changesPlace, {
            width: Qt.binding(() => changesPlace.width)
        });
        // Back to the button that read the machine again.
        _changesLine.keyboardReleased.connect(reason => area._giveKeyboard(refreshButton, reason));
        _changesLine.toAnnounce.connect(message => {
            if (area.shell)
                area.shell.announce(message);
        });
    }

    // Heard here rather than on the line, which the same answer may only just have made.
    Connections {
        target: Results.changes
        function onChanged() {
            area._makeChangesLine();
        }
        function onToAnnounce(text: string) {
            if (area.shell)
                area.shell.announce(text);
        }
    }

    MorvekScrollArea {
        id: list
        objectName: "resultsList"
        anchors.fill: parent
        visible: Results.phase === SpecsPhase.Ready
        contentHeight: column.implicitHeight + 2 * area.padding
        name: Results.texts.resultsName

        // The shell's top bar casts its faint shadow while the cards pass under it.
        Binding {
            target: area.shell
            property: "scrolledUnder"
            value: list.visible && list.flickable.contentY > 0
            when: area.shell !== null
        }

        Column {
            id: column
            objectName: "resultsColumn"
            x: Math.round((list.width - width) / 2)
            y: area.padding
            width: Math.min(720, list.width - 2 * area.padding)
            spacing: 12

            // The inventory's actions, in the order Tab meets them: copy, save, read again.
            Row {
                objectName: "resultsActions"
                anchors.right: parent.right
                spacing: 8

                // The small busy sign of a refresh: the cards stay while the machine is read
                // again. Screen readers hear it as a status.
                MorvekBusySign {
                    objectName: "refreshBusy"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    running: Results.refreshing
                    visible: Results.refreshing
                    Accessible.role: Accessible.StatusBar
                    Accessible.name: Results.texts.loading
                    Accessible.ignored: !visible
                }
                MorvekButton {
                    objectName: "copyAllButton"
                    tonal: true
                    iconName: "content_copy"
                    text: Results.texts.copyAll
                    onClicked: area._copyAll()
                }
                MorvekButton {
                    id: saveButton
                    objectName: "saveReportButton"
                    tonal: true
                    iconName: "save"
                    text: Results.texts.saveReport
                    onClicked: area._saveReport(saveButton.pressedByKeyboard)
                }
                MorvekIconButton {
                    id: refreshButton
                    objectName: "refreshButton"
                    iconName: "refresh"
                    toolTip: Results.texts.refresh
                    onClicked: Results.refresh()
                }
            }
            // The line of what changed since the last look, between the actions and the cards
            // and after Refresh for Tab; empty until the line has been made.
            Item {
                id: changesPlace
                width: column.width
                implicitHeight: area._changesLine?.implicitHeight ?? 0
                visible: Results.changes.line.length > 0
            }
            Repeater {
                model: Results.sections
                delegate: SectionCard {
                    width: column.width
                    onCopied: confirmation => area._confirm(confirmation)
                }
            }
        }
    }
}
