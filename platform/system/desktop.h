// What the app hands over to the desktop around it: links and the clipboard.
#pragma once

#include <string>
#include <string_view>

namespace brisko {

// Plug one into Port<IUrlOpener> to receive the links in place of the user's browser.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual bool Open(const std::string& url) = 0;
};

// Opens an http, https or mailto link outside the app. Links come from servers and games, so any other
// kind, which could start a program or show a local file, is refused with false; so is a store link, which
// would hand outside text to whatever the desktop has for its scheme.
bool OpenUrl(std::string_view url);

void SetClipboardText(std::string_view text);
std::string ClipboardText();

}  // namespace brisko
