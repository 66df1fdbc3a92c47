import QtQuick

// A named animation of the item it is declared in, started by a C++ Animator. It rests while the item is hidden.
ParallelAnimation {
    id: clip

    required property string name
    // What Animator::ClipLength reports, in milliseconds.
    property int length: 0
    // Set by the Animator.
    property Item owner
    property bool playing: false

    // Only a controller can start an animation part-way, and once it has one it runs it for good.
    property AnimationController seeker: null
    readonly property NumberAnimation drive: NumberAnimation { target: clip.seeker; property: "progress"; to: 1 }

    function seek(progress) {
        if (!seeker) {
            seeker = Qt.createQmlObject("import QtQuick; AnimationController {}", clip)
            seeker.animation = clip
        }
        drive.stop()
        seeker.progress = progress
        drive.duration = length * (1 - progress)
        drive.start()
    }

    running: playing && !seeker && owner !== null && owner.visible
    onPlayingChanged: if (seeker) playing ? seek(0) : drive.stop()
    // An endless clip also reports this when it is only put to rest.
    onFinished: if (owner.visible) playing = false
}
