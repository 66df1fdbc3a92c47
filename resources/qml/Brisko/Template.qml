import QtQuick

// A named, invisible pattern inside a view. Views::Copy builds its content as often as needed.
Item {
    default property Component pattern

    visible: false
}
