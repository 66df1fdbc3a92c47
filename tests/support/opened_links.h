// Takes the place of the user's browser and keeps the links that the app opens.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/port.h"
#include "platform/system/desktop.h"

namespace brisko {

struct OpenedLinks : IUrlOpener {
    static std::vector<std::string>& Record() { return Port<IUrlOpener>::Plug<OpenedLinks>().urls; }

    bool Open(const std::string& url) override {
        urls.push_back(url);
        return true;
    }

    std::vector<std::string> urls;
};

}  // namespace brisko
