/*
 * Places and rebuilds nodes, times animations and works out scroll positions. The routines suspend
 * in WaitSeconds and run their callback at the end. The scroll functions all start from
 * PointInContent, which turns a point of the target into an offset from the content's top left
 * corner; from that they derive either a share of the scrollable range or a content position.
 */
#include "framework/device/device_helper.h"
#include "framework/ui/nodes/extension_methods.h"
#include "framework/ui/nodes/node_hierarchy.h"
#include "framework/util/common_utils.h"
#include "platform/system/desktop.h"
#include "platform/ui/screen.h"

namespace brisko::CommonUtils {
namespace {

// A point of the target, given as shares of its size from the lower left, measured from the top left of the
// content.
Vec2 PointInContent(const ScrollView& scrollView, const Transform& target, Vec2 share) {
    const Transform content = scrollView.Content();
    const Rect own = target.LocalRect();
    const Rect whole = content.LocalRect();
    const Vec2 world = target.LocalToWorld({own.x + share.x * own.width, own.y + share.y * own.height});
    // Goes through world coordinates because the target may sit at any depth. The y axis points
    // up, so points below the top come out negative: with the content's rect from -200 to 200, a
    // point at 50 gives -150.
    return content.WorldToLocal(world) - Vec2{whole.x, whole.y + whole.height};
}

}  // namespace

void AddChild(const Node& parent, const Transform& child) {
    if (parent) TransformExtension::ChangeParent(child, parent, true);
}

void AddUIChild(const Node& parent, const Transform& uiChild) {
    if (!parent) return;
    AddChild(parent, uiChild);
    // Has to follow AddChild, whose reset sets the local position.
    uiChild.SetTopLeft({});
}

void DestroyAllChildren(const Node& root) { ExtensionMethods::DestroyChildren(root); }

void ClearChildNodes(const Node& parent) {
    for (const Node& child : parent.Children()) child.DestroyNow();
}

Node RebuildAnimObj(const Node& node) {
    if (!node) return {};
    const Transform copy = ExtensionMethods::AddChildFromTemplate(node.Parent(), node, node.Name());
    // The old node's corner is read while it still exists; it is destroyed only after the copy has
    // its place.
    copy.SetTopLeft(Transform(node).TopLeft());
    node.Destroy();
    return copy;
}

std::string GetComponentNodeFullPath(const Node& node) {
    std::string path = node.Name();
    for (Node above = node.Parent(); above && above.Name() != "UIShow"; above = above.Parent()) {
        // Unnamed items only lay out, and Find looks through them too.
        if (!above.Name().empty()) path.insert(0, above.Name() + '/');
    }
    return path;
}

void CopyToClipboard(std::string_view text) { SetClipboardText(text); }

bool IsWideScreenDevice() { return DeviceHelper::IsWideScreenDevice(); }

bool IsLE_16_10() {
    // Sorted, so the answer is the same in portrait and landscape. The braces choose the overload
    // of minmax that returns copies instead of references.
    const auto [shorter, longer] = std::minmax({Screen::Width(), Screen::Height()});
    // Slightly above 1.6, to leave room for rounding: a shorter side of 800 allows up to 1284, so
    // 1280 passes and 1333 does not.
    return longer <= 1.605 * shorter;
}

float GetAnimTime(const Animator& animator, std::string_view name) {
    const auto lengths = GetAnimsTime(animator);
    const auto found = lengths.find(std::string(name));
    return found == lengths.end() ? 1 : found->second;
}

std::map<std::string, float> GetAnimsTime(const Animator& animator) {
    std::map<std::string, float> lengths;
    // Of clips with the same name, emplace keeps the first.
    for (const auto& [name, length] : animator.Clips()) lengths.emplace(name, length);
    return lengths;
}

Routine DelayWork(float delay, Action action) {
    if (!action) co_return;
    co_await WaitSeconds(delay);
    action();
}

// The arguments are taken by value because the routine still needs them after the wait, when the
// caller's own may be gone.
Routine PlayAnimation(Animator animator, std::string playAnimName, std::string endAnimName, Action action) {
    if (!animator) co_return;
    animator.Play(playAnimName);
    // Nothing would follow the wait, so the routine ends while the state plays on.
    if (endAnimName.empty() && !action) co_return;
    const float length = GetAnimTime(animator, playAnimName);
    co_await WaitSeconds(length);
    if (!endAnimName.empty()) animator.Play(endAnimName);
    if (action) action();
}

Routine DoProgressJump(Slider slider, float from, float to, float time, Action callback) {
    // Half a second gives 15 steps of a thirtieth each. Below a thirtieth of a second there are
    // none: the loop, with its divisions by `steps`, is skipped and the bar goes straight to `to`.
    const int steps = static_cast<int>(time * 30);
    for (int step = 0; step < steps; ++step) {
        slider.SetValue(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        co_await WaitSeconds(time / static_cast<float>(steps));
    }
    // The loop ends one step short, at 14/15 of the way for 15 steps.
    slider.SetValue(to);
    if (callback) callback();
}

float CalculateHorizontalNormalizedPosition(const ScrollView& scrollView, const Transform& target,
                                            float alignment) {
    const float range = scrollView.Content().Width() - scrollView.Width();
    // The content fits into the view, so there is nothing to scroll and no range to divide by.
    if (range <= 0) return 0;
    // With content 1000 wide in a view of 400 the range is 600. A point at 500 gives (500 - 200) /
    // 600 = 0.5; one at 100 would give a negative share and is clamped to 0.
    return std::clamp(
        (PointInContent(scrollView, target, {alignment, 0.5f}).x - scrollView.Width() / 2) / range, 0.f, 1.f);
}

void HorizontallyAlign(const ScrollView& scrollView, const Transform& target, float alignment) {
    scrollView.SetHorizontalNormalizedPosition(
        CalculateHorizontalNormalizedPosition(scrollView, target, alignment));
}

void ScrollToTarget(const ScrollView& scrollView, const Transform& target, float offset, int direction) {
    // The rects read below must be up to date, also for items that were just added or resized.
    Views::FinishLayout();
    const Vec2 corner = PointInContent(scrollView, target, {0, 1});
    const Vec2 now = scrollView.ContentPosition();
    // The signs differ because y points up. For a corner 300 from the content's edge and an offset
    // of 20, x becomes 20 - 300 = -280 and y becomes 300 - 20 = 280. The other axis keeps its
    // position, and nothing is clamped here.
    scrollView.SetContentPosition(direction == 0 ? Vec2{offset - corner.x, now.y}
                                                 : Vec2{now.x, -corner.y - offset});
}

}  // namespace brisko::CommonUtils
