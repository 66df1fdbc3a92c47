/*
 * Builds the placeholder view, wires its two buttons to the caller's actions, and feeds it the
 * seconds left on each frame. While it exists it holds the keyboard focus, which it returns when
 * destroyed.
 */
#include "platform/services/placeholder_ad.h"

#include <QQuickItem>
#include <algorithm>

#include "platform/engine/time.h"
#include "platform/ui/controls.h"
#include "platform/ui/views.h"

namespace brisko {

Node PlaceholderAd::Show(bool rewarded, Action onFinished, Action onClosed) {
    const Transform view = Views::Instantiate("UI/Ads/PlaceholderAd");
    view.SetName(kNodeName);
    view.KeepAcrossScenes();
    view.SetFlag("rewarded", rewarded);
    Button(view.FindDeep("Finish")).OnClick().Add(std::move(onFinished));
    Button(view.FindDeep("Close")).OnClick().Add(std::move(onClosed));
    view.AddComponent<PlaceholderAd>();
    return view;
}

// Real time, since the game behind the ad may have stopped its own.
void PlaceholderAd::OnCreate() {
    endsAt_ = Time::Unscaled() + kSeconds;
    Transform(GetNode()).SetNumber("seconds", kSeconds);
    // Sets `secondsLeft` at once, so the view need not wait for its first frame.
    OnFrame();

    QQuickItem* scope = GetNode().Item();
    while (scope && !scope->isFocusScope()) scope = scope->parentItem();
    // Must be read before the view takes the focus below, which changes the scope's focus item.
    if (scope) formerFocus_ = Node(scope->scopedFocusItem());
    GetNode().Item()->setFocus(true);
}

void PlaceholderAd::OnDestroy() {
    if (formerFocus_) formerFocus_.Item()->setFocus(true);
}

void PlaceholderAd::OnFrame() {
    // Stops at zero: 2 seconds in it gives 3, and 7 seconds in it gives 0.
    Transform(GetNode()).SetNumber("secondsLeft", std::max(endsAt_ - Time::Unscaled(), 0.0));
}

}  // namespace brisko
