/*
 * Drives the animations of an item through Qt properties, without knowing the QML types behind
 * them. Play and PlayFrom look up the clips anew on each call, so children added later are found.
 */
#include "platform/ui/animator.h"

#include <QQmlListReference>

#include "platform/qt/convert.h"
#include "platform/qt/items.h"

namespace brisko {
namespace {

// Tells a clip by its having both properties; only direct children count. An empty node has no
// clips.
QObjectList ClipsOf(const Node& node) {
    QObjectList clips = node ? node.Item()->children() : QObjectList();
    clips.removeIf([](const QObject* child) {
        return !child->property("owner").isValid() || !child->property("playing").isValid();
    });
    return clips;
}

// Setting a state that the item does not declare would take it out of its current one, so Play
// asks here first.
bool HasState(QQuickItem& item, const QString& name) {
    const QQmlListReference states(&item, "states");
    for (qsizetype i = 0; i < states.count(); ++i) {
        if (states.at(i)->property("name") == name) return true;
    }
    return false;
}

}  // namespace

void Animator::Play(std::string_view name) const {
    if (!*this) return;
    const QString state = ToQt(name);
    const QObjectList clips = ClipsOf(*this);
    for (QObject* clip : clips) clip->setProperty("playing", false);
    // Recorded even when neither a State nor a Clip has this name.
    SetString("playedState", name);
    if (HasState(*Item(), state)) Item()->setState(state);
    for (QObject* clip : clips) {
        if (clip->property("name") != state) continue;
        // Set before "playing", so that the clip has its owner when it starts.
        clip->setProperty("owner", QVariant::fromValue(Item()));
        clip->setProperty("playing", true);
    }
}

void Animator::PlayFrom(std::string_view name, float normalizedTime) const {
    // Play stops and restarts the clips, so the seek has to come after it.
    Play(name);
    for (QObject* clip : ClipsOf(*this)) {
        if (clip->property("name") == ToQt(name))
            QMetaObject::invokeMethod(clip, "seek", Q_ARG(QVariant, normalizedTime));
    }
}

std::vector<Animator::Clip> Animator::Clips() const {
    std::vector<Clip> clips;
    for (const QObject* clip : ClipsOf(*this)) {
        clips.push_back(
            {clip->property("name").toString().toStdString(), clip->property("length").toFloat() / 1000});
    }
    return clips;
}

}  // namespace brisko
