// The parameter records of the plug-in layer's login, statistics and log calls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brisko::Adaptix {

struct DataStatLogin {
    std::string userId;
};

struct PARAMLogin {
    std::vector<int> permissions;
    std::string context;
};

struct PARAMErrorReport {
    std::string logFilePath;
    std::string reason;
    std::vector<std::string> stackTrace;
    std::string gameVersion;
    int urgentLevel = 0;
    std::string userId;
    std::string userContact;
    int64_t utcTimeInSeconds = 0;
    std::string description;
};

}  // namespace brisko::Adaptix
