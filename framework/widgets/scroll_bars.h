// The two kinds of scroll bar that a GridScroller can drive.
#pragma once

#include <optional>

#include "platform/engine/component.h"

namespace brisko {

// Shown or hidden as a whole.
class ScrollBarView : public Component {
public:
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
};

// Fades out after scrolling stops. Its node's properties of the same names set the two fields.
class ScrollBarAutoHide : public Component {
public:
    void UpdateStatus(float velocity);
    void UpdateStatus(bool visible);

    float fadeOutTimeSpan = 0.5f;
    // True: the scroll speed decides. False: the number of items does.
    bool hidebyDefault = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    // Seconds since the fade began, while there is one.
    std::optional<float> fadeOutTimer_;
};

}  // namespace brisko
