// The frame rate, the screen's sleep time-out, and a resolution for each quality grade.
#pragma once

#include <map>

namespace brisko {

enum class ResolutionQualityGrade { Low, Middle, High };

struct Resolution {
    int width = 0;
    int height = 0;

    bool operator==(const Resolution&) const = default;
};

namespace GraphicsSettingUtil {

void SetTargetFrameRate(int framesPerSecond);
void SetScreenSleepTimeout(int seconds);

// High is the native resolution, the one found on the first call; the others fit 1280 x 720 into it.
Resolution SetScreenResolution(ResolutionQualityGrade grade);
// The largest size of `current`'s shape within `recommended`; `current` unless it is larger both ways.
Resolution GetResolutionKeepScale(Resolution recommended, Resolution current);
// Throws std::out_of_range when `percentages` lacks the grade.
void ApplyResolution(const std::map<ResolutionQualityGrade, int>& percentages, ResolutionQualityGrade grade,
                     Resolution recommended);

// What ApplyResolution chose last, and whether that was the grade's full size.
Resolution UsingResolution();
bool UsingNativeResolution();

}  // namespace GraphicsSettingUtil
}  // namespace brisko
