// Passes on the links that open the app: to the event bus, the preferences and analytics.
#pragma once

#include <string_view>

#include "framework/core/singleton.h"

namespace brisko::Adaptix {

class DeepLinkPlugin : public Singleton<DeepLinkPlugin> {
public:
    // The preference that holds the query of the last link.
    static constexpr const char* kRawQueryKey = "DeepLinkRawQueryString";

    // Each call listens once more.
    void Init();
};

void RaiseDeepLinkEvent(std::string_view rawQuery);

}  // namespace brisko::Adaptix
