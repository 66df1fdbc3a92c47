/*
 * Reads each fact afresh from system files, sysconf, Qt or the file system and caches nothing.
 * ReadLine turns a missing file or line into an empty string, and its callers choose the fallback:
 * the CPU architecture for model and processor, random digits for the device id.
 */
#include "platform/system/machine.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSysInfo>
#include <fstream>

#include <unistd.h>

#include "platform/base/text.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"
#include "platform/crypto/random.h"
#include "platform/text/unicode.h"

namespace brisko::machine {
namespace {

constexpr size_t kDeviceIdBytes = 16;

// The rest of the first line of a system file that starts with `prefix`.
std::string ReadLine(const char* file, std::string_view prefix = {}) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // Without a prefix the very first line matches, even a blank one.
        if (line.starts_with(prefix)) return std::string(Trim(std::string_view(line).substr(prefix.size())));
    }
    return {};
}

std::string Architecture() { return QSysInfo::currentCpuArchitecture().toStdString(); }

}  // namespace

std::string OperatingSystem() {
    return QStringLiteral("Linux %1 %2")
        .arg(QSysInfo::kernelVersion(), QSysInfo::prettyProductName())
        .toStdString();
}

std::string Model() {
    // The outer Trim drops the joining blank when a file gives nothing, so two missing files leave
    // an empty string for the test below.
    const std::string model(
        Trim(ReadLine("/sys/class/dmi/id/sys_vendor") + ' ' + ReadLine("/sys/class/dmi/id/product_name")));
    return model.empty() ? "PC " + Architecture() : unicode::ToValidUtf8(model);
}

std::string Processor() {
    const std::string name = ReadLine("/proc/cpuinfo", "model name\t:");
    return name.empty() ? Architecture() : name;
}

// The product is formed as a long before the shift: 2097152 pages of 4096 bytes give 8192.
int MemoryMegabytes() { return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

std::string LanguageTag() {
    const QLocale locale = QLocale::system();
    return locale.language() == QLocale::C ? "en-US" : locale.name().replace('_', '-').toStdString();
}

Display PrimaryDisplay() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    // size() is in device-independent units: 1280 x 720 at a ratio of 1.5 is 1920 x 1080 pixels.
    const QSize pixels = screen->size() * screen->devicePixelRatio();
    return {pixels.width(), pixels.height(), qRound(screen->refreshRate())};
}

std::string UniqueDeviceId() { return DeriveDeviceId(ReadLine("/etc/machine-id")); }

// Without a usable id each call gives new digits, so a caller that needs them to last must store
// them.
std::string DeriveDeviceId(std::string_view machineId) {
    // A system image that was never booted holds nothing, or a word that all its copies share.
    if (machineId.empty() || machineId == "uninitialized") return crypto::RandomHex(kDeviceIdBytes);
    // Changing the text or the length would change the id of every machine.
    return crypto::HexEncode(crypto::HmacSha256(machineId, "brisko device id").substr(0, kDeviceIdBytes));
}

std::optional<uint64_t> FreeDiskBytes(const std::filesystem::path& path) {
    std::error_code error;
    // Climbs to the nearest folder that exists, for example from /data/new/file to /data/new to
    // /data.
    for (auto folder = std::filesystem::absolute(path, error);; folder = folder.parent_path()) {
        const auto space = std::filesystem::space(folder, error);
        if (!error) return space.available;
        // The root is its own parent, so without this test the climb would never end.
        if (!folder.has_relative_path()) return std::nullopt;
    }
}

}  // namespace brisko::machine
