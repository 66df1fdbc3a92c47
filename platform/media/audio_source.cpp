/*
 * Plays a clip through a media player that is built anew by each Play and thrown away by Stop.
 * Volume and pitch are kept in the component, so they can be set before there is a player and
 * carry over to the next one. The state is Playing or Paused only while a player exists, which
 * Pause and UnPause rely on.
 */
#include "platform/media/audio_source.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

#include "platform/base/log.h"
#include "platform/engine/resources.h"
#include "platform/qt/convert.h"

namespace brisko {

struct AudioSource::Player {
    QAudioOutput output;
    // Declared after the output, so it is destroyed first, while the output it uses is still
    // there.
    QMediaPlayer media;
};

AudioClip AudioClip::Load(std::string_view resourcePath) {
    // The first extension found wins: "Sounds/click" gives click.ogg even if click.wav exists too.
    for (const char* extension : {".ogg", ".wav", ".mp3"}) {
        if (auto file = Resources::Find(std::string(resourcePath) + extension)) return {std::move(*file)};
    }
    return {};
}

AudioSource::AudioSource(AudioClip clip, bool loop) : clip_(std::move(clip)), loop_(loop) {}

// Defined here, where Player is a complete type that its pointer can delete.
AudioSource::~AudioSource() = default;

void AudioSource::SetVolume(float volume) {
    // Out of range values are pulled in, so 1.5 becomes 1.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (player_) player_->output.setVolume(volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    if (player_) player_->media.setPlaybackRate(pitch_);
}

void AudioSource::Play() {
    if (!clip_) return;
    // Drops a player still running, so playback begins at the start and two never sound together.
    Stop();
    state_ = State::Playing;
    player_ = std::make_unique<Player>();
    QMediaPlayer& media = player_->media;
    // The player is also the context of the connection, so the callback ends with it and can't
    // reach a component that is gone.
    QObject::connect(&media, &QMediaPlayer::mediaStatusChanged, &media, [this](auto status) {
        // Only the state changes. The player must not be deleted inside its own signal, so it
        // stays until the next Play or Stop.
        if (status == QMediaPlayer::EndOfMedia && !loop_) state_ = State::Stopped;
    });
    QObject::connect(&media, &QMediaPlayer::errorOccurred, &media, [this](auto, const QString& why) {
        Logging::Write(LogLevel::Warning, "Can't play " + clip_.file.string() + ": " + why.toStdString());
        state_ = State::Stopped;
    });
    player_->output.setVolume(volume_);
    // Also without a sound device, which makes it a silent sink; a player with no output fails.
    media.setAudioOutput(&player_->output);
    media.setLoops(loop_ ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    media.setSource(QUrl::fromLocalFile(ToQt(clip_.file.string())));
    media.setPlaybackRate(pitch_);
    media.play();
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    player_->media.pause();
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    player_->media.play();
}

void AudioSource::Stop() {
    player_.reset();
    state_ = State::Stopped;
}

}  // namespace brisko
