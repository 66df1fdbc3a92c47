/*
 * Steps a label's font size up or down until its text fits the box, and repeats this on each fixed
 * step until the timer started on the first frame ends it.
 */
#include "framework/widgets/bm_font_scale.h"

#include "platform/text/unicode.h"
#include "platform/ui/label.h"

namespace brisko {

void BMFontScale::OnCreate() {
    const Label label = GetNode();
    minSize = static_cast<int>(label.Number("minSize", minSize));
    maxSize = static_cast<int>(label.Number("maxSize", maxSize));
}

void BMFontScale::OnFirstFrame() {
    const Label label = GetNode();
    if (!fontOriginSize_) fontOriginSize_ = label.FontSize();
    label.SetText(unicode::Trim(label.Text()));
    StartRoutine(StopFittingLater());
}

Routine BMFontScale::StopFittingLater() {
    co_await WaitSeconds(3);
    needUpdate_ = false;
}

void BMFontScale::OnFixedStep() {
    if (needUpdate_) ScaleBMFont();
}

void BMFontScale::ScaleBMFont() {
    const Label label = GetNode();
    if (!fontOriginSize_) fontOriginSize_ = label.FontSize();
    minSize = std::max(minSize, 1);
    // With a first size of 30 and a maxSize of 40, the limit becomes 30.
    maxSize = std::max(minSize, std::min(*fontOriginSize_, maxSize));

    // Growing may go one step too far, which the shrinking loop undoes: if 20 leaves room and 21
    // overflows, size goes to 21 and back to 20.
    int size = std::clamp(label.FontSize(), minSize, maxSize);
    const auto spareHeightAt = [&](int candidate) {
        label.SetFontSize(candidate);
        return label.Height() - label.PreferredHeight();
    };
    while (size < maxSize && spareHeightAt(size) > 0) ++size;
    while (size > minSize && spareHeightAt(size) < 0) --size;
    // The last size tried on the label may not be the one chosen.
    label.SetFontSize(size);
}

}  // namespace brisko
