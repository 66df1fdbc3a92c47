/*
 * Holds small components that work alone: two track a reference node on every frame, one insets
 * its node on a certain screen size, and one opens a link on a click.
 */
#include "framework/widgets/small_behaviours.h"

#include "platform/system/desktop.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

namespace brisko {

void DistanceWatcher::OnFrame() {
    const Transform own = GetNode();
    const Transform reference = own.NodeProperty("reference");
    // The length is squared, so the node is switched off at a distance below about 1.41, or when
    // it has no reference.
    if (!reference || (reference.Position() - own.Position()).SquaredLength() < 2) own.SetActive(false);
}

void PositionFollower::OnFrame() {
    const Transform own = GetNode();
    if (const Transform reference = own.NodeProperty("reference")) own.SetPosition(reference.Position());
}

void AutoSetAnchorPosForIphonex::OnCreate() {
    constexpr int kShortSide = 1125, kLongSide = 2436;
    constexpr float kNotch = 132, kHomeBarShare = 0.056f;
    const Transform own = GetNode();
    const float height = Screen::CanvasSize().y;
    if (Screen::Width() == kShortSide && Screen::Height() == kLongSide) {
        // Converts screen pixels to canvas units: on a canvas 812 high, 812 * 132 / 2436 = 44.
        const float inset = height * kNotch / kLongSide;
        own.SetOffsets({0, inset}, {0, -inset});
    } else if (Screen::Width() == kLongSide && Screen::Height() == kShortSide) {
        // The short side is the height here, so a canvas 375 high again gives 44.
        const float inset = height * kNotch / kShortSide;
        own.SetOffsets({inset, height * kHomeBarShare}, {-inset, 0});
    }
}

void OpenLinkBehaviour::OnFirstFrame() {
    Button(GetNode()).OnClick().Add(Guard([this] { Open(); }));
}

// The address is read at the click, so a later change of the property counts.
void OpenLinkBehaviour::Open() { OpenUrl(Transform(GetNode()).String("url")); }

}  // namespace brisko
