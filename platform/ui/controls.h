// The nodes that the user operates. Listeners stay with the node, not with the handle.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/signal.h"
#include "platform/ui/transform.h"

namespace brisko {

// Pressable.qml and every control built on it.
class Button : public Transform {
public:
    Button() = default;
    Button(const Node& node) : Transform(Having(node, "pressedScale")) {}

    Signal<>& OnClick() const;
    bool IsInteractable() const { return Flag("interactable"); }
    void SetInteractable(bool interactable) const { SetFlag("interactable", interactable); }
};

// Toggle.qml
class Toggle : public Button {
public:
    Toggle() = default;
    Toggle(const Node& node) : Button(Having(node, "checked")) {}

    bool IsOn() const { return Flag("checked"); }
    void SetOn(bool on) const { SetFlag("checked", on); }
    // Also for a change made by SetOn.
    Signal<bool>& OnValueChanged() const;
};

// ProgressBar.qml, or any item with a `value` from 0 to 1.
class Slider : public Transform {
public:
    Slider() = default;
    Slider(const Node& node) : Transform(Having(node, "value")) {}

    float Value() const { return static_cast<float>(Number("value")); }
    // Clamps, and takes what is not a number for 0.
    void SetValue(float value) const { SetNumber("value", value > 0 ? std::min(value, 1.f) : 0); }
    Signal<float>& OnValueChanged() const;
};

// TextField.qml
class InputField : public Transform {
public:
    InputField() = default;
    InputField(const Node& node) : Transform(Having(node, "input")) {}

    std::string Text() const { return String("text"); }
    void SetText(std::string_view text) const { SetString("text", text); }
    // Lengths count UTF-16 units.
    int Length() const;
    void SetCharacterLimit(int limit) const;
    // Units that `accept` refuses are dropped, whether typed or pasted.
    void SetValidator(std::function<bool(char16_t)> accept) const;
    Signal<const std::string&>& OnValueChanged() const;
};

}  // namespace brisko
