pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Morvek.Core
import Tessary
import TessaryTest

// Start-up makes the font faces of the first view ahead of it, while the views' types load: the
// list it works from must be the faces the ready view draws in. A face missing from it is made
// later, on the way to the first frame; one no text uses is made for nothing.
Item {
    id: root
    width: 1100
    height: 760

    TessaryHome {
        id: home
        anchors.fill: parent
    }

    TestCase {
        name: "Faces"
        when: windowShown

        // "size/weight", or "size/icon" for the icon font, of every text on show under `item`.
        function facesOnShow(item, faces) {
            if (!item.visible)
                return faces;
            if (item instanceof Text && item.text.length > 0)
                faces.add(item.font.pixelSize + "/"
                          + (item.font.family === MorvekIconFont.family ? "icon" : item.font.weight));
            for (let i = 0; i < item.children.length; ++i)
                facesOnShow(item.children[i], faces);
            return faces;
        }

        function test_thePreparedFacesAreTheReadyViewsFaces() {
            // Every kind of card.
            Collector.respondWithFixture("windows_desktop.json");
            tryVerify(() => Results.phase !== SpecsPhase.Loading, 10000);
            Results.load();
            tryCompare(Results, "phase", SpecsPhase.Ready, 10000);
            waitForRendering(home);

            const used = facesOnShow(home, new Set());
            const prepared = PreparedFaces.names();
            for (const name of used)
                verify(prepared.includes(name), "the first view draws in " + name + ", not prepared");
            for (const name of prepared)
                verify(used.has(name), name + " is prepared, but no text on show uses it");
        }
    }
}
