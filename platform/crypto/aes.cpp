/*
 * Encrypts and decrypts whole buffers with OpenSSL. The public functions differ only in mode,
 * direction and IV, and share one routine that checks the sizes, runs the cipher from start to end
 * and trims the output. Any failure becomes a CipherError, and no partial output is returned.
 */
#include "platform/crypto/aes.h"

#include <climits>
#include <memory>

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include "platform/crypto/bytes.h"

namespace brisko::crypto {
namespace {

constexpr size_t kBlockSize = 16;

// The values are the ones EVP_CipherInit_ex expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

std::string Run(std::string_view mode, Direction direction, std::string_view input, std::string_view key,
                std::string_view iv) {
    // The lookup also checks the key length: 16 bytes with "cbc" give "aes-128-cbc", while 10
    // bytes give "aes-80-cbc", which does not exist.
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(fmt::format("aes-{}-{}", key.size() * 8, mode).c_str());
    if (!cipher) throw CipherError("an AES key has 16, 24 or 32 bytes");
    // ECB ciphers report an IV length of 0, so the empty IV passed for them fits.
    if (iv.size() != static_cast<size_t>(EVP_CIPHER_iv_length(cipher)))
        throw CipherError("an AES IV has 16 bytes");
    // OpenSSL counts in int, and the margin leaves room for the extra block in the output.
    if (input.size() > INT_MAX - kBlockSize) throw CipherError("too much data for one AES call");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes encrypt to 32, and 16
    // also become 32.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The order is fixed, and the first failure skips the rest. The final step writes behind the
    // `body` bytes of the update and, when decrypting, checks the padding.
    if (!context ||
        !EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), MutableBytes(output), &body, Bytes(input),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), MutableBytes(output) + body, &tail)) {
        ERR_clear_error();  // the queue is per thread, and TLS would read our entry as its own
        throw CipherError("the bytes do not decipher: wrong length or bad padding");
    }
    // Encrypting 20 bytes fills 16 in the update and 16 in the final step, so the buffer of 36
    // shrinks to 32.
    output.resize(static_cast<size_t>(body + tail));
    return output;
}

}  // namespace

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Run("cbc", Direction::Encrypt, plain, key, iv);
}

std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Run("cbc", Direction::Decrypt, cipher, key, iv);
}

std::string AesEcbEncrypt(std::string_view plain, std::string_view key) {
    return Run("ecb", Direction::Encrypt, plain, key, {});
}

std::string AesEcbDecrypt(std::string_view cipher, std::string_view key) {
    return Run("ecb", Direction::Decrypt, cipher, key, {});
}

}  // namespace brisko::crypto
