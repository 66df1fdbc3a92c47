// The files that are served below "/res/": what the build laid out, under what the data folder adds.
#pragma once

#include <array>
#include <string>

#include "platform/base/files.h"
#include "platform/net/http_listener.h"

namespace brisko {

class ResourceFolder {
public:
    static constexpr std::string_view kUrlPrefix = "/res/";

    explicit ResourceFolder(const fs::path& dataFolder);

    // Throws if there is no such file.
    fs::path Find(const std::string& path) const;
    void Put(const std::string& path, std::string_view bytes) const;

    HttpReply Answer(const HttpIncoming& request, bool honourRange) const;

private:
    std::array<fs::path, 2> roots_;
};

}  // namespace brisko
