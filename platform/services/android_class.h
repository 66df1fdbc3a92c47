// The maker's class in the Android host, and what stands in for it on a desktop.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace brisko {

// Nothing, or an Android boolean, int or string.
using AndroidValue = std::variant<std::monostate, bool, int, std::string>;

// Plugged while there is a host activity.
class IAndroidClass {
public:
    virtual ~IAndroidClass() = default;

    // What the host raises reaches the caller.
    virtual AndroidValue CallStatic(const std::string& method,
                                    const std::vector<AndroidValue>& arguments) = 0;
    virtual int ApiLevel() const = 0;
};

// A phone with no other apps, no hardware identifiers, no sound pool and no ads. Pages open in the
// browser and the clipboard is the desktop's.
class DesktopAndroidClass : public IAndroidClass {
public:
    // Throws std::invalid_argument for a method that the class does not have.
    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& arguments) override;
    int ApiLevel() const override { return 33; }
};

}  // namespace brisko
