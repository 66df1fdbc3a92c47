/*
 * Turns a download result into text by shifting the enum, which starts at -1, onto an array index.
 */
#include "gamehost/download/download_info.h"

#include <array>

namespace brisko {

std::string_view DownloadResultName(DownloadResult result) {
    // Must keep the enum's order: Md5Error is 4 and reads index 5. A value outside the enum
    // throws.
    static constexpr std::array kNames = {"Unknown",           "Success",  "Failed",    "TimeOut",
                                          "ServerUnreachable", "Md5Error", "ForceAbort"};
    return kNames.at(
        static_cast<size_t>(static_cast<int>(result) - static_cast<int>(DownloadResult::Unknown)));
}

}  // namespace brisko
