// The named animation states of a node: the Clips (Clip.qml) and QML States that its item declares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/transform.h"

namespace brisko {

class Animator : public Transform {
public:
    struct Clip {
        std::string name;
        float length = 0;  // seconds
    };

    Animator() = default;
    Animator(const Node& node) : Transform(node) {}

    // Stops the running clip, then enters the State and starts the Clip of that name, whichever exist.
    void Play(std::string_view name) const;
    // The same, with the Clip starting between its beginning (0) and its end (1).
    void PlayFrom(std::string_view name, float normalizedTime) const;
    // What was played last.
    std::string CurrentState() const { return String("playedState"); }
    std::vector<Clip> Clips() const;

    // The parameter "state" is the item's property `stateParameter`.
    bool HasParameter(std::string_view name) const { return HasProperty(Property(name).c_str()); }
    int GetInteger(std::string_view name) const { return static_cast<int>(Number(Property(name).c_str())); }
    void SetInteger(std::string_view name, int value) const { SetNumber(Property(name).c_str(), value); }

private:
    static std::string Property(std::string_view name) { return std::string(name) + "Parameter"; }
};

}  // namespace brisko
