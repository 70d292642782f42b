import QtQuick
import QtTest
import Morvek.Core
import MorvekTest

// The licences page of the about dialog, as a user reads it: every component the program ships
// with its licence, each full text, scrolled by wheel or keyboard, at the smallest window too.
Item {
    id: root
    width: 680
    height: 480

    MorvekShell {
        id: shell
        anchors.fill: parent
    }

    TestCase {
        name: "Licences"
        when: windowShown

        function findAll(item, name, found) {
            if (item.objectName === name)
                found.push(item);
            const children = Array.from(item.data ?? item.contentChildren ?? []);
            // A menu is made when first opened, and hangs on its button's `menu`.
            if (item instanceof MorvekIconButton && item.menu)
                children.push(item.menu);
            for (let i = 0; i < children.length; ++i)
                findAll(children[i], name, found);
            return found;
        }

        function inDialog(name) {
            const found = findAll(shell.aboutDialog.contentItem, name, []);
            verify(found.length > 0, "no item named " + name);
            return found[0];
        }

        function openLicences() {
            named("overflowButton").clicked();
            named("overflowMenu").itemAt(0).triggered();
            tryVerify(() => shell.aboutDialog && shell.aboutDialog.opened);
            mouseClick(inDialog("viewLicenses"));
            tryVerify(() => findAll(shell.aboutDialog.contentItem, "licenceList", []).length > 0);
            const list = inDialog("licenceList");
            // The page slides in; it takes input once it has arrived.
            tryVerify(() => !shell.aboutDialog.contentItem.busy);
            return list;
        }

        function named(name) {
            const found = findAll(shell, name, []);
            verify(found.length > 0, "no item named " + name);
            return found[0];
        }

        // Whether `item` lies, with some of its height, inside the visible part of `area`.
        function onShow(item, area) {
            const top = item.mapToItem(area, 0, 0).y;
            return item.visible && item.height > 0 && top < area.height && top + item.height > 0;
        }

        function cleanup() {
            if (shell.aboutDialog)
                shell.aboutDialog.close();
            tryVerify(() => !shell.aboutDialog);
        }

        function test_listsEveryShippedComponentWithItsLicence() {
            const list = openLicences();
            const entries = findAll(list, "licenceEntry", []);
            compare(entries.map(entry => entry.text), [
                "Qt 6 Base: Core, GUI, OpenGL, Network, D-Bus",
                "Qt 6 Declarative: QML, Quick, Quick Controls, Quick Layouts",
                "JSON for Modern C++ (nlohmann-json)",
                "Material Icons font",
                "Material Icons, outlined"
            ]);
            // The page has room and shows its entries; the dialog stays inside the window.
            verify(list.height > 150, "list height " + list.height);
            verify(entries.every(entry => onShow(entry, list)));
            const dialog = shell.aboutDialog;
            verify(dialog.y >= 0 && dialog.y + dialog.height <= root.height,
                   "dialog from " + dialog.y + " to " + (dialog.y + dialog.height));
            compare(entries[2].Accessible.name, "JSON for Modern C++ (nlohmann-json), MIT");

            // Each entry opens its own full text.
            const marks = [
                "GNU LESSER GENERAL PUBLIC LICENSE", "GNU LESSER GENERAL PUBLIC LICENSE",
                "Permission is hereby granted, free of charge", "Apache License",
                "Apache License"
            ];
            for (let i = 0; i < entries.length; ++i) {
                mouseClick(findAll(list, "licenceEntry", [])[i]);
                const text = inDialog("licenceText");
                tryVerify(() => text.visible);
                verify(text.text.includes(marks[i]), entries[i].text + " shows its licence");
                // It opens on the copyright and the licence, and is shown as written: never
                // wrapped again, in a dialog wide enough for 80 columns at this window's size.
                const lines = text.text.split("\n");
                verify(lines[0].startsWith("Copyright "), lines[0]);
                compare(lines[1], "License: " + Licences.entries[i].licence);
                compare(text.lineCount, lines.length);
                const dialogWidth = shell.aboutDialog.width;
                verify(dialogWidth > 420 && dialogWidth <= root.width - 48, "width " + dialogWidth);
                compare(inDialog("licencesHeading").text, entries[i].text);
                mouseClick(inDialog("licencesBack"));
                tryVerify(() => list.visible);
            }
            // The outlined icons name where they come from.
            mouseClick(findAll(list, "licenceEntry", [])[4]);
            verify(inDialog("licenceText").text.includes("Copyright Google LLC"));
        }

        // A text takes the keyboard with a caret at its start, which the keys move (for screen
        // readers, which read the line it lands on), and the text scrolls to keep the caret in
        // view, sideways too.
        function test_aLongTextIsReadByItsCaret() {
            const list = openLicences();
            const qt = findAll(list, "licenceEntry", [])[0];
            qt.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Return);
            const text = inDialog("licenceText");
            tryVerify(() => text.visible && text.activeFocus);
            const ring = inDialog("licenceTextRing");
            verify(ring.visible);
            const view = inDialog("licenceTextArea").flickable;
            verify(view.contentHeight > 10 * view.height);
            compare(view.contentY, 0);
            compare(text.cursorPosition, 0);
            const lines = text.text.split("\n");

            keyClick(Qt.Key_Down);
            compare(text.cursorPosition, lines[0].length + 1);
            compare(view.contentY, 0);
            const caretInView = () => {
                const caret = text.mapToItem(view, text.cursorRectangle);
                return caret.y >= 0 && caret.y + caret.height <= view.height && caret.x >= 0
                        && caret.x + caret.width <= view.width;
            };
            keyClick(Qt.Key_PageDown);
            verify(view.contentY > 0);
            verify(caretInView());
            keyClick(Qt.Key_End, Qt.ControlModifier);
            compare(text.cursorPosition, text.length);
            compare(view.contentY, view.contentHeight - view.height);
            keyClick(Qt.Key_Home, Qt.ControlModifier);
            compare(view.contentY, 0);

            // Along a line wider than the room, the text follows the caret sideways and back.
            const wide = lines.findIndex(line => text.positionToRectangle(
                lines.slice(0, lines.indexOf(line) + 1).join("\n").length).x > view.width);
            verify(wide > 0, "a line wider than the text's room");
            text.cursorPosition = lines.slice(0, wide).join("\n").length + 1;
            keyClick(Qt.Key_End);
            verify(view.contentX > 0);
            verify(caretInView());
            keyClick(Qt.Key_Home);
            compare(view.contentX, 0);

            // A click on a text shows no ring.
            keyClick(Qt.Key_Escape);
            tryVerify(() => list.visible);
            mouseClick(findAll(list, "licenceEntry", [])[0]);
            tryVerify(() => text.activeFocus);
            verify(!ring.visible);
        }
    }
}
