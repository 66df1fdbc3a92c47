/*
 * Chooses a resolution for a quality grade and sets it while keeping the screen's shape. The
 * native size is read before the first change and kept in an engine slot, so each grade is worked
 * out from it and not from a size set earlier. ApplyResolution builds on SetScreenResolution, may
 * shrink its result further, and records the outcome for the two queries at the end.
 */
#include "framework/device/graphics_setting_util.h"

#include <cmath>
#include <optional>

#include "platform/engine/engine.h"
#include "platform/ui/screen.h"

namespace brisko::GraphicsSettingUtil {
namespace {

constexpr Resolution kRecommended{1280, 720};

struct Resolutions {
    std::optional<Resolution> native;
    Resolution applied;
    bool appliedIsNative = true;
};

Resolutions& State() { return Engine::Current().Slot<Resolutions>(); }

// Halves go to the even neighbour.
Resolution Scaled(Resolution size, int numerator, int denominator) {
    const auto scale = [&](double length) {
        return static_cast<int>(std::nearbyint(length * numerator / denominator));
    };
    return {scale(size.width), scale(size.height)};
}

}  // namespace

void SetTargetFrameRate(int framesPerSecond) { Engine::Current().SetTargetFrameRate(framesPerSecond); }

void SetScreenSleepTimeout(int seconds) { Screen::SetSleepTimeout(seconds); }

Resolution SetScreenResolution(ResolutionQualityGrade grade) {
    auto& native = State().native;
    if (!native) native = Resolution{Screen::Width(), Screen::Height()};
    const Resolution size =
        grade == ResolutionQualityGrade::High ? *native : GetResolutionKeepScale(kRecommended, *native);
    Screen::SetResolution(size.width, size.height);
    return size;
}

Resolution GetResolutionKeepScale(Resolution recommended, Resolution current) {
    // Past this check both current sides are above zero, so the divisions in Scaled are sound,
    // even for a negative recommendation.
    if (current.width <= std::max(recommended.width, 0) || current.height <= std::max(recommended.height, 0))
        return current;
    // Compares the two height and width ratios by cross-multiplying, in 64 bits against overflow.
    // Fitting 2400 x 1080 into 1280 x 720 compares 1728000 with 1382400, so the width decides and
    // the result is 1280 x 576.
    const bool heightDecides =
        int64_t{recommended.height} * current.width <= int64_t{recommended.width} * current.height;
    return heightDecides ? Scaled(current, recommended.height, current.height)
                         : Scaled(current, recommended.width, current.width);
}

void ApplyResolution(const std::map<ResolutionQualityGrade, int>& percentages, ResolutionQualityGrade grade,
                     Resolution recommended) {
    // Looked up first, so a missing grade throws before the screen is touched.
    const int percent = percentages.at(grade);
    const Resolution reference = SetScreenResolution(grade);
    Resolution size =
        grade == ResolutionQualityGrade::High ? reference : GetResolutionKeepScale(recommended, reference);
    // Middle needs an entry too, but its percentage is not applied. Low at 50 turns 1280 x 576
    // into 640 x 288.
    if (grade != ResolutionQualityGrade::Middle) size = Scaled(size, percent, 100);
    State().applied = size;
    State().appliedIsNative = size == reference;
    Screen::SetResolution(size.width, size.height);
}

Resolution UsingResolution() { return State().applied; }

bool UsingNativeResolution() { return State().appliedIsNative; }

}  // namespace brisko::GraphicsSettingUtil
