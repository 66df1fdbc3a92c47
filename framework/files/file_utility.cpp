/*
 * Reads and digests files and scrambles byte buffers; the future version of the digest wraps the
 * callback one, which works on the engine's thread pool.
 */
#include "framework/files/file_utility.h"

#include "framework/settings/configuration_controller.h"
#include "platform/crypto/digest.h"
#include "platform/engine/thread_pool.h"

namespace brisko::FileUtility {

std::string GetBytes(const fs::path& file) {
    if (auto bytes = ReadFile(file)) return std::move(*bytes);
    // ReadFile gives no reason, so the file is looked up again to choose the error.
    const auto reason = fs::exists(file) ? std::errc::io_error : std::errc::no_such_file_or_directory;
    throw fs::filesystem_error("can't read", file, std::make_error_code(reason));
}

std::string GetFileMD5(std::string_view data) { return crypto::Md5Hex(data); }

void GetFileMD5(const fs::path& file, std::function<void(std::optional<std::string>)> callback) {
    std::error_code ignored;
    // A folder or a missing file gets its answer here, on the calling thread, before the function
    // returns.
    if (!fs::is_regular_file(file, ignored)) return callback(std::nullopt);
    Engine::Current().Pool().Run(
        [file, callback = std::move(callback)] { callback(crypto::Md5HexOfFile(file)); });
}

std::future<std::optional<std::string>> GetFileMD5Async(const fs::path& file) {
    // std::function needs a copyable callable and a promise can only be moved, so the lambda holds
    // a shared_ptr.
    const auto promise = std::make_shared<std::promise<std::optional<std::string>>>();
    auto future = promise->get_future();
    GetFileMD5(file, [promise](std::optional<std::string> digest) { promise->set_value(std::move(digest)); });
    return future;
}

void Scramble(std::span<char> bytes) {
    const uint8_t key = ConfigurationController::Instance().ScrambleKey;
    // Position plays no part, so streams may scramble in pieces of any size. With key 5, 65
    // becomes 68, and 68 becomes 65 again.
    for (char& byte : bytes) byte = static_cast<char>(byte ^ key);
}

}  // namespace brisko::FileUtility
