// Message digests and keyed hashes.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace brisko::crypto {

// These three give raw bytes; see encoding.h for their text forms.
std::string Md5(std::string_view data);
std::string Sha1(std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view data);

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view data);
// The same for a file, which is read piece by piece. Nothing when it cannot be read.
std::optional<std::string> Md5HexOfFile(const std::filesystem::path& file);

// The MD5 of data that arrives in pieces.
class Md5Stream {
public:
    Md5Stream();

    void Update(std::string_view piece);
    // The lower-case hexadecimal digest of what came so far; more may follow.
    std::string Hex() const;

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

// Compares secrets in a time that does not tell where they differ.
bool SecretsEqual(std::string_view a, std::string_view b);

}  // namespace brisko::crypto
