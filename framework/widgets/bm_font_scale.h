// Fits a label's font size to its box during its first three seconds.
#pragma once

#include <optional>

#include "platform/engine/component.h"

namespace brisko {

// The label never grows beyond its first size. Its properties `minSize` and `maxSize` set the limits.
class BMFontScale : public Component {
public:
    void ScaleBMFont();

    int minSize = 10;
    int maxSize = 40;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    Routine StopFittingLater();

    std::optional<int> fontOriginSize_;
    bool needUpdate_ = true;
};

}  // namespace brisko
