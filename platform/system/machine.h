// Facts about the machine that the app runs on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brisko::machine {

std::string OperatingSystem();  // "Linux 6.1.0 Debian GNU/Linux 12 (bookworm)"
std::string Model();
std::string Processor();
int MemoryMegabytes();
// The user's language as a tag such as "en-US" or "zh-TW".
std::string LanguageTag();

struct Display {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};
// All zero without a screen.
Display PrimaryDisplay();

// 32 hexadecimal digits that stay the same on this machine; random where it has no id of its own.
std::string UniqueDeviceId();
// The rule behind it. The machine's id is confidential and other programs can read it, so only a
// hash keyed for this app ever leaves the machine.
std::string DeriveDeviceId(std::string_view machineId);

// The room left for this user on the disk that holds `path`, which need not exist yet.
std::optional<uint64_t> FreeDiskBytes(const std::filesystem::path& path);

}  // namespace brisko::machine
