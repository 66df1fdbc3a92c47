import QtQuick
import Brisko

DialogView {
    scrimColor: "#661B1233"
    Accessible.name: "Loading"

    DialogFrame {
        width: 176
        height: 176

        Spinner { anchors.centerIn: parent; width: 88 }
    }
}
