// The peer that the start-up and memory figures of the app are measured against: the barest Qt Quick
// window, sized like the app's, that either only shows its first frame or plays one video clip.
//   bare_window                 prints "first_frame_epoch_ms: T" at its first frame, and runs until stopped
//   bare_window --play FILE     also plays FILE over and over, and prints "video_frame_epoch_ms: T" at its
//                               first picture
// It prints "first_frame_s: S", its own time from process start, too, for a run by hand.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QUrl>
#include <QVideoSink>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include <time.h>
#include <unistd.h>

namespace {

// The same share of the desktop that the app's window takes.
constexpr qreal kDesktopShare = 0.88;

long long EpochMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Seconds since this process began, from the kernel's record of its start (in clock ticks since boot).
double SinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The fields after the command's closing parenthesis; the start time is the 20th of them.
    std::size_t at = text.rfind(')');
    for (int field = 0; field < 20 && at != std::string::npos; ++field) at = text.find(' ', at + 1);
    if (at == std::string::npos) return -1;
    const double started = std::stod(text.substr(at + 1)) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started;
}

void Say(const char* name, double value) {
    std::printf("%s: %.3f\n", name, value);
    std::fflush(stdout);
}

// Only the window, for the first frame: loading the media module would make the peer slower.
const char* const kBareWindow = R"(
import QtQuick
Window { color: "#fff4e0" }
)";

const char* const kPlayingWindow = R"(
import QtQuick
import QtMultimedia
Window {
    property string clip
    color: "#fff4e0"
    VideoOutput { id: output; anchors.fill: parent; fillMode: VideoOutput.PreserveAspectCrop }
    MediaPlayer {
        id: player
        videoOutput: output
        loops: MediaPlayer.Infinite
    }
    property alias sink: output.videoSink
    onClipChanged: { player.source = clip; player.play() }
}
)";

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const qsizetype play = arguments.indexOf("--play");
    if (play >= 0 && play + 1 >= arguments.size()) {
        std::fprintf(stderr, "usage: bare_window [--play FILE]\n");
        return 2;
    }

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(play >= 0 ? kPlayingWindow : kBareWindow, QUrl());
    QObject* root = component.create();
    auto* window = qobject_cast<QQuickWindow*>(root);
    if (!window) {
        std::fprintf(stderr, "bare_window: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    const QSize room = window->screen()->availableSize() * kDesktopShare;
    const QSize wanted(720, 1280);
    window->resize(wanted.boundedTo(room) == wanted ? wanted : wanted.scaled(room, Qt::KeepAspectRatio));

    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            Say("first_frame_epoch_ms", static_cast<double>(EpochMs()));
            Say("first_frame_s", SinceProcessStart());
        },
        Qt::SingleShotConnection);
    if (play >= 0) {
        auto* sink = root->property("sink").value<QVideoSink*>();
        if (!sink) {
            std::fprintf(stderr, "bare_window: the video output has no sink\n");
            return 1;
        }
        QObject::connect(
            sink, &QVideoSink::videoFrameChanged, window,
            [] { Say("video_frame_epoch_ms", static_cast<double>(EpochMs())); }, Qt::SingleShotConnection);
        root->setProperty("clip", QUrl::fromLocalFile(arguments[play + 1]));
    }
    window->show();
    return QGuiApplication::exec();
}
