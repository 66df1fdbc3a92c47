import QtQuick
import Brisko

// One mission: what to do, what it pays, and how far it has come.
Item {
    id: cell

    property string iconName

    component Reward: Row {
        property alias icon: picture.source
        property alias labelName: amount.objectName

        spacing: 4

        Picture { id: picture; width: 34; height: 34 }
        Label {
            id: amount
            width: Math.max(implicitWidth, 56)
            height: 34
            size: Theme.noteSize
            weight: Font.Bold
            color: Theme.textSecondary
        }
    }

    width: 672
    height: 120

    Divider { x: middle.x; width: 648 - x; visible: cell.y > 0 }

    IconTile {
        x: 24
        y: 18
        width: 84
        iconName: "Icon"
        color: ({ gamepad: Theme.grapeTint, clock: Theme.mintTint, video: Theme.berryTint, calendar: Theme.berryTint,
                  star: Theme.sunTint, coin: Theme.sunTint })[cell.iconName] ?? Theme.accentTint
    }

    Column {
        id: middle
        objectName: "Middle"
        x: 126
        anchors.verticalCenter: parent.verticalCenter
        spacing: description.lineCount > 1 ? 2 : 8

        Item {
            objectName: "DescGroup"
            width: 382
            height: description.height

            Label {
                id: description
                objectName: "DescText"
                width: parent.width
                weight: Font.Bold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }

        Row {
            objectName: "RewardGroup"
            spacing: 12

            Reward { objectName: "CoinIcon"; icon: "Art/coin"; labelName: "CoinText" }
            Reward { objectName: "SpinIcon"; icon: "Art/spin_coin"; labelName: "SpinText" }
        }
    }

    PillButton { objectName: "GoButton"; x: 516; y: 18; small: true; kind: PillButton.Secondary; text: "Go" }
    PillButton { objectName: "ClaimButton"; x: 516; y: 18; small: true; text: "Claim"; visible: false }
    PillButton { objectName: "GreyButton"; x: 516; y: 29; small: true; interactable: false; text: "Done"; visible: false }

    Label {
        objectName: "ProgressText"
        x: 516
        y: 86
        width: 132
        size: Theme.captionSize
        weight: Font.DemiBold
        color: Theme.textSecondary
        horizontalAlignment: Text.AlignHCenter
    }
}
