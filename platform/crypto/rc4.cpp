#include "platform/crypto/rc4.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <stdexcept>

namespace brisko::crypto {

// Written out because OpenSSL 3 keeps this cipher in a provider that a system may not load.
std::string Rc4(std::string_view key, std::string_view data) {
    if (key.empty()) throw std::invalid_argument("the RC4 key is empty");

    std::array<uint8_t, 256> permutation;
    uint8_t* const state = permutation.data();
    std::iota(permutation.begin(), permutation.end(), uint8_t{0});
    for (size_t i = 0, j = 0; i < permutation.size(); ++i) {
        j = (j + state[i] + static_cast<uint8_t>(key[i % key.size()])) % 256;
        std::swap(state[i], state[j]);
    }

    std::string output(data);
    uint8_t i = 0;
    uint8_t j = 0;
    for (char& byte : output) {
        const uint8_t a = state[++i];
        j += a;
        const uint8_t b = state[j];
        state[i] = b;
        state[j] = a;
        byte = static_cast<char>(byte ^ state[static_cast<uint8_t>(a + b)]);
    }
    return output;
}

}  // namespace brisko::crypto
