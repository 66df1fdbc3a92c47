#include "platform/crypto/digest.h"

#include <fstream>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "platform/crypto/bytes.h"
#include "platform/crypto/encoding.h"

namespace brisko::crypto {
namespace {

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the system's crypto library refused a digest");
}

// Collects the output of one of the library's "write the digest here" calls.
template <class Write>
std::string Collect(Write write) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    Check(write(MutableBytes(digest), &size));
    digest.resize(size);
    return digest;
}

std::string Digest(const EVP_MD* kind, std::string_view data) {
    return Collect([&](auto* out, auto* size) {
        return EVP_Digest(data.data(), data.size(), out, size, kind, nullptr);
    });
}

}  // namespace

std::string Md5(std::string_view data) { return Digest(EVP_md5(), data); }

std::string Sha1(std::string_view data) { return Digest(EVP_sha1(), data); }

std::string HmacSha256(std::string_view key, std::string_view data) {
    return Collect([&](auto* out, auto* size) {
        return HMAC(EVP_sha256(), key.empty() ? "" : key.data(), static_cast<int>(key.size()), Bytes(data),
                    data.size(), out, size) != nullptr;
    });
}

std::string Md5Hex(std::string_view data) { return HexEncode(Md5(data)); }

std::optional<std::string> Md5HexOfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    Md5Stream md5;
    std::string piece(64 * 1024, '\0');
    while (in.read(piece.data(), std::ssize(piece)) || in.gcount() > 0) {
        md5.Update({piece.data(), static_cast<size_t>(in.gcount())});
    }
    if (in.bad() || !in.eof()) return std::nullopt;
    return md5.Hex();
}

Md5Stream::Md5Stream() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    Check(context_ && EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr));
}

void Md5Stream::Update(std::string_view piece) {
    Check(EVP_DigestUpdate(context_.get(), piece.data(), piece.size()));
}

std::string Md5Stream::Hex() const {
    const Md5Stream copy;
    Check(EVP_MD_CTX_copy_ex(copy.context_.get(), context_.get()));
    return HexEncode(
        Collect([&](auto* out, auto* size) { return EVP_DigestFinal_ex(copy.context_.get(), out, size); }));
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace brisko::crypto
