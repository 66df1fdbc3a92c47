import QtQuick
import Brisko

// The Mine tab: the player's card over the entries that open the other pages.
Item {
    Picture { width: parent.width; height: 240; source: "Art/Decor/header"; fillMode: Picture.Stretch }
    Rectangle { x: -30; y: -100; width: 180; height: 180; radius: 90; color: "#1FFFFFFF" }
    Rectangle { x: 530; y: -100; width: 260; height: 260; radius: 130; color: "#1FFFFFFF" }
    Sparkle { x: 624; y: 44 }
    Sparkle { x: 582; y: 28; width: 16; color: Theme.wheelNumber }

    Card {
        id: player
        objectName: "PlayerGroup"
        x: Theme.margin
        y: 104
        width: 672
        height: 204

        Picture {
            x: 500; y: 40; width: 150; height: 150
            rotation: -14
            source: "Art/Tabs/games"
            opacity: 0.14
        }

        Pressable {
            objectName: "AvatarGroup"
            x: 32; y: 22; width: 160; height: 160
            text: "Choose an avatar"

            Rectangle { anchors.fill: parent; radius: width / 2; border { width: 5; color: Theme.accentTint } }
            Picture { objectName: "AvatarIcon"; anchors.fill: parent; anchors.margins: 9; radius: width / 2 }
        }

        Item {
            objectName: "PlayerInformationGroup"
            x: 220
            width: 428

            Heading { objectName: "PlayerText"; y: 28; width: parent.width }
            Row {
                objectName: "PlayerIDGroup"
                y: 79
                Label { text: "ID: "; size: Theme.noteSize; color: Theme.textSecondary }
                Label { objectName: "PlayerIDText"; size: Theme.noteSize; color: Theme.textSecondary }
            }
            Item {
                objectName: "WalletGroup"
                y: 122
                Chip { objectName: "BG"; icon: "Art/coin"; labelName: "DiamondCountText" }
            }
        }
    }

    ScrollView {
        objectName: "Scroll View"
        anchors { fill: parent; topMargin: player.y + player.height + 5 }

        Column {
            objectName: "Content"
            topPadding: 19
            bottomPadding: 20
            spacing: 24

            EntryCard {
                objectName: "AboutShopSetType"
                ListRow { objectName: "BuyButton"; text: "Wallet"; icon: "Art/wallet" }
                ListRow {
                    objectName: "BuyButtonClub"; text: "VIP Club"; icon: "Art/crown"; tint: Theme.text
                    divider: false
                }
            }
            EntryCard {
                objectName: "AboutGameSetType"
                ListRow {
                    objectName: "ContactUsButton"; text: "Contact us"; icon: "Art/chat"; tint: Theme.skyTint
                    BadgeDot { objectName: "Reminder"; visible: false }
                }
                ListRow { objectName: "RateUsButton"; text: "Rate us"; icon: "Art/star"; tint: Theme.sunTint }
                ListRow {
                    objectName: "ResourceManagerButton"; text: "Storage management"
                    icon: "Art/folder"; tint: Theme.mintTint
                }
                ListRow {
                    objectName: "CleanCacheButton"; text: "Clear cache"; icon: "Art/broom"; tint: Theme.berryTint
                    Label { objectName: "OccupyText"; color: Theme.textSecondary }
                }
                ListRow {
                    objectName: "AboutUsButton"; text: "About us"; icon: "Art/info"; tint: Theme.grapeTint
                    divider: false
                }
            }
        }
    }
}
