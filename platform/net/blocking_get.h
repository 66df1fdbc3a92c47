// A GET for the rare caller that can't wait for a later frame.
#pragma once

#include <optional>
#include <string>

namespace brisko {

// Holds the calling thread until the body of an http or https URL has arrived. Nothing on failure.
std::optional<std::string> BlockingGet(const std::string& url);

}  // namespace brisko
