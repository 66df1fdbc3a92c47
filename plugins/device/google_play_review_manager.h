// The store's in-app review dialog. Prepare fetches a ticket, which is good for one OpenReview.
#pragma once

#include <optional>
#include <string>

#include "framework/core/manager.h"

namespace brisko {

class GooglePlayReviewManager : public Manager<GooglePlayReviewManager> {
public:
    void Prepare();
    void OpenReview();

private:
    std::optional<std::string> ticket_;
};

}  // namespace brisko
