// Puts the process in another time zone for as long as it lives.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace brisko {

class ScopedTimeZone {
public:
    // Spelt out as a rule, so that no zone files are needed: UTC+1, and UTC+2 in summer.
    static constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

    explicit ScopedTimeZone(const char* zone = kCentralEurope) {
        if (const char* current = std::getenv("TZ")) previous_ = current;
        ::setenv("TZ", zone, 1);
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ~ScopedTimeZone() { previous_ ? ::setenv("TZ", previous_->c_str(), 1) : ::unsetenv("TZ"); }

private:
    std::optional<std::string> previous_;
};

}  // namespace brisko
