/*
 * Holds the crypto helpers to published vectors and to the input they must refuse. Most checks
 * call a free function and compare its result in hex; the ciphers report misuse by throwing, while
 * the decoders and Gunzip return an empty result that tests as false.
 */
#include <gtest/gtest.h>

#include "platform/crypto/aes.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"
#include "platform/crypto/gzip.h"
#include "platform/crypto/random.h"
#include "platform/crypto/rc4.h"
#include "platform/text/regex.h"

namespace brisko::crypto {
namespace {

std::string FromHex(std::string_view hex) { return HexDecode(hex).value(); }

TEST(Aes, MatchesTheNistVectorsAndPadsAFullBlock) {
    const std::string block = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const std::string key256 = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string cbc = AesCbcEncrypt(block, key256, iv);
    // Padding is added even to input that fills its block, so 16 bytes become 32. The published
    // vectors have no padding, hence the comparison of the first 16 bytes alone.
    EXPECT_EQ(cbc.size(), 32u);
    EXPECT_EQ(HexEncode(cbc.substr(0, 16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    EXPECT_EQ(AesCbcDecrypt(cbc, key256, iv), block);

    const std::string key128 = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const std::string ecb = AesEcbEncrypt(block, key128);
    EXPECT_EQ(HexEncode(ecb.substr(0, 16)), "3ad77bb40d7a3660a89ecaf32466ef97");
    EXPECT_EQ(AesEcbDecrypt(ecb, key128), block);
}

TEST(Aes, RefusesWrongLengthsAndBadPadding) {
    const std::string key(32, 'k'), iv(16, 'i');
    const std::string cipher = AesCbcEncrypt("sixteen letters!", key, iv);
    EXPECT_THROW(AesCbcEncrypt("x", "short", iv), CipherError);
    EXPECT_THROW(AesCbcEncrypt("x", key, "short"), CipherError);
    // Zero bytes hold no padding and 31 is no multiple of 16. The first 16 bytes decrypt to the
    // whole text, whose last byte '!' is 33, too large for a padding length.
    for (const size_t length : {0, 16, 31})
        EXPECT_THROW(AesCbcDecrypt(cipher.substr(0, length), key, iv), CipherError);
}

TEST(Rc4, MatchesTheKeyStreamsOfRfc6229) {
    const struct {
        const char* key;
        size_t offset;
        const char* stream;
    } cases[] = {
        {"0102030405", 0, "b2396305f03dc027ccc3524a0a1118a8"},
        {"0102030405", 4096, "ff25b58995996707e51fbdf08b34d875"},
        {"0102030405060708090a0b0c0d0e0f10", 0, "9ac7cc9a609d1ef7b2932899cde41b97"},
        {"833222772a", 0, "80ad97bdc973df8a2e879e92a497efda"},
    };
    for (const auto& [key, offset, stream] : cases) {
        // Encrypting zeros yields the key stream itself. For offset 4096 this makes 4112 bytes and
        // compares the last 16.
        EXPECT_EQ(HexEncode(Rc4(FromHex(key), std::string(offset + 16, '\0')).substr(offset)), stream) << key;
    }
    EXPECT_THROW(Rc4("", "data"), std::invalid_argument);
}

TEST(Digest, MatchesPublishedVectors) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(HexEncode(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(HexEncode(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_TRUE(SecretsEqual("abc", "abc"));
    EXPECT_FALSE(SecretsEqual("abc", "abd") || SecretsEqual("abc", "abcd"));
}

// Hex must leave the running state untouched: "a" followed by "bc" has to end in the digest of
// "abc".
TEST(Digest, AStreamGoesOnAfterBeingRead) {
    Md5Stream stream;
    stream.Update("a");
    EXPECT_EQ(stream.Hex(), "0cc175b9c0f1b6a831c399e269772661");
    stream.Update("bc");
    EXPECT_EQ(stream.Hex(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Encoding, DecodersRefuseForeignText) {
    EXPECT_EQ(Base64Encode("\xfb\xff"), "+/8=");
    EXPECT_EQ(Base64Decode("Zm9v\r\nYg==\n"), "foob");
    EXPECT_EQ(Base64Decode(""), "");
    // In turn: padding missing, a foreign character, too much padding, data after the padding, and
    // the URL-safe alphabet.
    for (const char* text : {"Zm9", "Zm9*", "Z===", "Zg==Zg==", "-_8="})
        EXPECT_FALSE(Base64Decode(text)) << text;
    EXPECT_EQ(HexDecode("4aFF"), "J\xff");
    // An odd length and a non-digit, then a sign and a blank, which number parsers such as strtol
    // would accept.
    for (const char* text : {"4", "4g", "-1", " 4"}) EXPECT_FALSE(HexDecode(text)) << text;
}

TEST(Gzip, ReadsAForeignFileAndItsOwnOutput) {
    const std::string hello = FromHex("1f8b0800000000000003cb48cdc9c9070086a6103605000000");  // gzip -n
    EXPECT_EQ(Gunzip(hello), "hello");
    // A gzip file may hold several members in a row, and their contents are joined.
    EXPECT_EQ(Gunzip(hello + Gzip(" again")), "hello again");
    for (const std::string& data : {std::string(), RandomBytes(100'000)}) EXPECT_EQ(Gunzip(Gzip(data)), data);
}

TEST(Gzip, RefusesDamagedCutAndOversizedData) {
    // The size limit is inclusive: exactly 100,000 bytes pass, and one less refuses the data.
    std::string packed = Gzip(std::string(100'000, 'x'));
    EXPECT_TRUE(Gunzip(packed, 100'000));
    EXPECT_FALSE(Gunzip(packed, 99'999));
    for (size_t length = 0; length < packed.size(); ++length)
        EXPECT_FALSE(Gunzip(packed.substr(0, length))) << length;
    // The last eight bytes are a CRC-32 and then the length, so the fifth from the end belongs to
    // the checksum. The data itself stays intact.
    packed[packed.size() - 5] ^= 1;
    EXPECT_FALSE(Gunzip(packed));
}

TEST(SecureRandom, GuidsAreWellFormedAndFresh) {
    EXPECT_TRUE(
        Regex("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$").Search(NewGuid()));
    EXPECT_NE(NewGuid(), NewGuid());
    EXPECT_NE(RandomHex(16), RandomHex(16));
}

}  // namespace
}  // namespace brisko::crypto
