// The content type that a file is served with.
#pragma once

#include <string_view>

namespace brisko {

// By its extension, in any case; "application/octet-stream" for one that is not known.
std::string_view MimeTypeOf(std::string_view fileName);

}  // namespace brisko
