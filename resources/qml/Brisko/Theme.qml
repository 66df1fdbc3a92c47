pragma Singleton
import QtQuick

// Every colour, size and duration of the look. Sizes are units of the 720 x 1280 canvas.
QtObject {
    readonly property color page: "#FFF6EA"
    readonly property color card: "#FFFFFF"
    readonly property color well: "#F8F0E5"
    readonly property color divider: "#F0E4D4"
    readonly property color dialogLip: "#DFCFBA"

    readonly property color text: "#2B1F47"
    readonly property color textSecondary: "#6F6585"
    readonly property color link: "#A84700"
    readonly property color chevron: "#A79FB5"

    readonly property color accent: "#FF8500"
    readonly property color accentLight: "#FFA02E"
    readonly property color accentLip: "#C75400"
    readonly property color accentTint: "#FFE9CF"

    readonly property color stageTop: "#8A63F7"
    readonly property color stageBottom: "#4E30BD"
    readonly property color nightTop: "#1F1348"
    readonly property color nightBottom: "#41279E"
    readonly property color slotLight: "#FFFBF2"
    readonly property color slotDark: "#DCCFFF"
    readonly property color wheelLabel: "#22144F"
    readonly property color wheelNumber: "#FFE831"

    readonly property color vipPage: "#191424"
    readonly property color vipPanel: "#2A2338"
    readonly property color gold: "#E9C17C"
    readonly property color vipCardTop: "#FCEBC6"
    readonly property color vipCardBottom: "#D9A854"
    readonly property color vipCardGrey: "#E4E2E8"
    readonly property color vipTextGrey: "#737679"

    readonly property color grape: "#7352E8"
    readonly property color grapeShade: "#4A2FB0"
    readonly property color grapeTint: "#EEE8FF"
    readonly property color mint: "#1FBF8F"
    readonly property color mintShade: "#0E8A65"
    readonly property color mintTint: "#DAF6EB"
    readonly property color sky: "#3AA9FF"
    readonly property color skyShade: "#1F80D6"
    readonly property color skyTint: "#DFF0FF"
    readonly property color berry: "#FF5277"
    readonly property color berryShade: "#D93560"
    readonly property color berryTint: "#FFE4EA"
    readonly property color sun: "#FFD23F"
    readonly property color sunShade: "#E8960C"
    readonly property color sunTint: "#FFF4CC"

    readonly property color badge: "#F5334F"
    readonly property color danger: "#D92D55"
    readonly property color tip: "#191424"
    readonly property color disabled: "#EEEAF0"
    readonly property color disabledText: "#8C849C"
    readonly property color scrim: "#CC1B1233"
    readonly property color scrimDeep: "#EB1B1233"
    readonly property color scrimWarm: "#33FF8500"

    readonly property string fontFamily: "Inter"
    readonly property int heroSize: 52
    readonly property int titleSize: 36
    readonly property int cardTitleSize: 32
    readonly property int rowSize: 28
    readonly property int bodySize: 26
    readonly property int noteSize: 24
    readonly property int tabSize: 22
    readonly property int captionSize: 20

    readonly property int margin: 24
    readonly property int dialogMargin: 56
    readonly property int touchSize: 88
    readonly property int rowHeight: 106
    readonly property int dialogRadius: 40
    readonly property int cardRadius: 32
    readonly property int feedRadius: 28
    readonly property int inputRadius: 24
    readonly property int tileRadius: 22

    readonly property int pressTime: 80
    readonly property int tabTime: 160
    readonly property int pageTime: 240
    readonly property int bannerTime: 320
    readonly property int dialogInTime: 220
    readonly property int dialogOutTime: 140
    readonly property int pulseTime: 1200
}
