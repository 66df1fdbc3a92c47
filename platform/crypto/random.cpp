#include "platform/crypto/random.h"

#include <QUuid>
#include <stdexcept>

#include <openssl/rand.h>

#include "platform/crypto/bytes.h"
#include "platform/crypto/encoding.h"

namespace brisko::crypto {

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes_ex(nullptr, MutableBytes(bytes), count, 0) != 1) {
        throw std::runtime_error("the system has no source of random bytes");
    }
    return bytes;
}

std::string RandomHex(size_t byteCount) { return HexEncode(RandomBytes(byteCount)); }

std::string NewGuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

}  // namespace brisko::crypto
