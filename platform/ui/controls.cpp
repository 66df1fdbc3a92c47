/*
 * Offers the events of QML controls as typed signals. Each accessor gives SignalOf a function that
 * connects the item's Qt notification, and the handler asks the accessor for the signal again in
 * order to emit it. Text input takes a detour through an optional filter kept as a component on
 * the field.
 */
#include "platform/ui/controls.h"

#include "platform/qt/items.h"

namespace brisko {
namespace {

struct InputFilter : Component {
    std::function<bool(char16_t)> accept;
};

// Tells whether the text had to be changed, which is then signalled anew.
bool DropRefusedUnits(const InputField& field) {
    const auto* filter = field.GetComponent<InputFilter>();
    // Without a filter, or with an empty function, all text is accepted.
    if (!filter || !filter->accept) return false;
    const Node editor = field.NodeProperty("input");
    QString text = Read(editor, "text").toString();
    const qsizetype length = text.size();
    // Judges UTF-16 units, so a character above U+FFFF is asked about as two surrogates.
    text.removeIf([&](QChar unit) { return !filter->accept(unit.unicode()); });
    if (text.size() == length) return false;
    // Read before the text is replaced, which may move the cursor. With the cursor after the "a"
    // in "12a3", dropping that letter moves it from 3 to 2.
    const qsizetype cursor = Read(editor, "cursorPosition").toInt() - (length - text.size());
    Write(editor, "text", text);
    // More units may go than stood before the cursor, hence the floor of 0.
    Write(editor, "cursorPosition", std::max<int>(cursor, 0));
    return true;
}

}  // namespace

Signal<>& Button::OnClick() const {
    return SignalOf<Button>(*this, [button = *this](QQuickItem& item) {
        OnSignal(item, "clicked()", [button] { button.OnClick()(); });
    });
}

Signal<bool>& Toggle::OnValueChanged() const {
    return SignalOf<Toggle, bool>(*this, [toggle = *this](QQuickItem& item) {
        OnPropertyChange(item, "checked", [toggle] { toggle.OnValueChanged()(toggle.IsOn()); });
    });
}

Signal<float>& Slider::OnValueChanged() const {
    return SignalOf<Slider, float>(*this, [slider = *this](QQuickItem& item) {
        OnPropertyChange(item, "value", [slider] { slider.OnValueChanged()(slider.Value()); });
    });
}

// Counts UTF-16 units, not the bytes of the UTF-8 text: "é" is 1 and an emoji such as U+1F600 is
// 2.
int InputField::Length() const { return static_cast<int>(Read(*this, "text").toString().size()); }

void InputField::SetCharacterLimit(int limit) const { Write(NodeProperty("input"), "maximumLength", limit); }

void InputField::SetValidator(std::function<bool(char16_t)> accept) const {
    if (!*this) return;
    // A field has one filter, so a second call replaces the first.
    GetOrAddComponent<InputFilter>().accept = std::move(accept);
    OnValueChanged();  // Starts watching the text.
}

Signal<const std::string&>& InputField::OnValueChanged() const {
    return SignalOf<InputField, const std::string&>(*this, [field = *this](QQuickItem& item) {
        OnPropertyChange(item, "text", [field] {
            // After a drop nothing is emitted here, because writing the shortened text triggers
            // this handler again. The validator must answer consistently for that second pass to
            // find nothing to drop.
            if (!DropRefusedUnits(field)) field.OnValueChanged()(field.Text());
        });
    });
}

}  // namespace brisko
