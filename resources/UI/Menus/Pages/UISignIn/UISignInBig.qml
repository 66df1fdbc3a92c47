import QtQuick
import Brisko

// The sign-in panel. It grows and shrinks with the weeks that it shows.
Card {
    id: panel

    property int weeks: 1
    // Whether the month spreads over six weeks.
    property bool longMonth: false
    property int gifts: 5

    // The middle of a gift box: they share the bar evenly, and the last is at its end.
    function stop(index) {
        return bar.x + bar.width * (gifts > 1 ? index / (gifts - 1) : 1)
    }

    width: 672
    height: calendar.y + calendar.height + 64

    Item {
        objectName: "UISignInState"

        Heading { x: 28; y: 26; text: "Daily sign-in"; size: Theme.cardTitleSize }
        Chip {
            x: panel.width - width - 28
            y: 24
            height: 44
            color: Theme.accentTint
            labelName: "TextMonth"
            size: Theme.noteSize
            textColor: Theme.link
        }
        Paragraph { objectName: "TextDesc"; x: 28; y: 78; width: 616; size: Theme.noteSize }
    }

    Item {
        objectName: "UISignInPrize"
        y: 156
        visible: panel.gifts > 0

        ProgressBar { id: bar; objectName: "SliderPrize"; x: 72; y: 97; width: 520; height: 14 }

        Item {
            objectName: "Boxes"

            UISignInPrizeBox { objectName: "UISignInPrizeBox01"; centerX: panel.stop(0); color: Theme.accent }
            UISignInPrizeBox { objectName: "UISignInPrizeBox02"; centerX: panel.stop(1); color: Theme.berry }
            UISignInPrizeBox { objectName: "UISignInPrizeBox03"; centerX: panel.stop(2); color: Theme.sky }
            UISignInPrizeBox { objectName: "UISignInPrizeBox04"; centerX: panel.stop(3); color: Theme.mint }
            UISignInPrizeBoxBig { objectName: "UISignInPrizeBox05"; centerX: panel.stop(4) }
        }
    }

    Row {
        x: grid.x
        y: 328
        spacing: grid.spacing.width

        Repeater {
            model: ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]

            Label {
                required property string modelData

                width: grid.cellSize.width
                text: modelData
                size: Theme.captionSize
                weight: Font.DemiBold
                color: Theme.textSecondary
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Item {
        objectName: "BottomButtons"
        x: (panel.width - 240) / 2
        y: panel.height - 58

        component Fold: Pressable {
            id: fold

            property alias icon: arrow.source

            width: 240
            height: 48

            Row {
                anchors.centerIn: parent
                spacing: 4

                Label { height: 32; text: fold.text; size: Theme.noteSize; weight: Font.DemiBold; color: Theme.textSecondary }
                Picture { id: arrow; width: 32; height: 32; color: Theme.textSecondary }
            }
        }

        Fold { objectName: "ShowFullButton"; text: "Show full"; icon: "Art/Line/down" }
        Fold { objectName: "ShowLessButton"; text: "Show less"; icon: "Art/Line/up"; visible: false }
    }

    Item {
        id: calendar

        y: 356
        width: panel.width
        height: grid.y + panel.weeks * (grid.cellSize.height + grid.spacing.height)
        clip: unfold.running

        Behavior on height {
            enabled: panel.visible
            NumberAnimation { id: unfold; duration: Theme.pageTime; easing.type: Easing.OutCubic }
        }

        CellGrid {
            id: grid
            objectName: "__DateGrid"
            x: 26
            y: 6
            columns: 7
            cellSize: Qt.size(80, 90)
            spacing: Qt.size(10, panel.longMonth ? 12 : 14)
        }
    }
}
