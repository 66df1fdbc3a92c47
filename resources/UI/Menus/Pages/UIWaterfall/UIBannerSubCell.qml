import QtQuick
import Brisko

// A page of the banner. C++ shows one of its three pictures.
Pressable {
    width: 328
    height: 224
    text: vip.visible ? vip.title : task.visible ? task.title : allInOne.title

    BannerPicture {
        id: vip
        objectName: "Vip"
        title: "VIP"; titleColor: Theme.gold; note: "Free coins\nevery day"
        art: "Art/crown"; from: "#45356F"; to: Theme.vipPage
    }
    BannerPicture {
        id: task
        objectName: "Task"
        title: "Tasks"; note: "Play, spin\nand win"
        art: "Art/gift"; from: Theme.stageTop; to: Theme.stageBottom
    }
    BannerPicture {
        id: allInOne
        objectName: "AllInOne"
        title: "Play!"; note: "All games\nin one app"
        art: "Art/mascot_gamepad"; from: Theme.sky; to: Theme.skyShade
    }
}
