pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Tessary
import TessaryTest
import "items.js" as Items

// The first load: queued by the area's set-up, shown once it has taken a moment, then the cards.
Item {
    id: root
    width: 1100
    height: 760

    Component {
        id: homeComponent
        TessaryHome {
            anchors.fill: parent
        }
    }

    Component {
        id: areaComponent
        ResultsArea {
            anchors.fill: parent
            shell: null
        }
    }

    TestCase {
        name: "FirstLoad"
        when: windowShown

        function test_setUpQueuesOneLoadThenShowsTheCards() {
            Collector.hold();
            Collector.respondWithFixture("windows_desktop.json");
            const home = createTemporaryObject(homeComponent, root);

            // Set up, not yet loading: the load waits for the end of this turn. The loading view
            // waits too, so that a load that ends at once never flashes it; nor is it made, nor
            // the failure view, which a start that goes well never needs.
            compare(Results.phase, SpecsPhase.Loading);
            verify(!Collector.loadStarted());
            compare(Items.find(home, "loadingView"), null);
            compare(Items.find(home, "failedView"), null);

            // A load that goes on shows it.
            tryVerify(() => Collector.runs() === 1);
            tryVerify(() => Items.find(home, "loadingView")?.visible ?? false);
            compare(Items.find(home, "loadingText").text, "Reading the system information…");
            Collector.release();
            tryCompare(Results, "phase", SpecsPhase.Ready, 10000);
            verify(!Items.find(home, "loadingView").visible);
            compare(Items.find(home, "copyAllButton").text, "Copy all");
            // Without a history there is nothing to compare with: the changes line is not made.
            compare(Items.find(home, "changesView"), null);

            const cards = Items.cards(home);
            compare(cards.map(card => card.title),
                    ["System", "Processor", "Memory", "Graphics", "Motherboard", "BIOS", "Storage"]);
            compare(cards[0].labels, ["Operating system", "Build", "Architecture"]);
            compare(cards[0].values, ["Microsoft Windows 11 Pro", "22631", "64-bit"]);
            compare(cards[1].labels, ["Model", "Cores", "Threads", "Clock speed"]);
            compare(cards[1].values[0], "AMD Ryzen 7 5800X 8-Core Processor");
            // Disks by their model, volumes by their letter with the untrimmed free-space phrase.
            compare(cards[6].labels, ["Samsung SSD 980 PRO 1TB", "ST2000DM008-2FR102", "C:", "D:"]);
            compare(cards[6].values[2], "999.6 GB · free 411.9 GB");

            // An area set up again over the finished load shows it and starts nothing, also past
            // the turn in which a queued load would have run.
            home.destroy();
            const area = createTemporaryObject(areaComponent, root);
            verify(Items.find(area, "resultsList").visible);
            wait(0);
            wait(0);
            compare(Results.phase, SpecsPhase.Ready);
            compare(Collector.runs(), 1);
        }
    }
}
