import QtQuick

// A named animation of the item it is declared in, started by a C++ Animator. It rests while the item is hidden.
ParallelAnimation {
    required property string name
    // What Animator::ClipLength reports, in milliseconds.
    property int length: 0
    // Set by the Animator.
    property Item owner
    property bool playing: false

    running: playing && owner !== null && owner.visible
    // An endless clip also reports this when it is only put to rest.
    onFinished: if (owner.visible) playing = false
}
