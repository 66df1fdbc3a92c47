/*
 * Checks what is kept on the device: single texts under a cipher, one record per player and one
 * general record. Values go through the public functions and are then compared with the raw text
 * in the preferences, which pins the stored format as well as the round trip. The player's record
 * is picked by the storage's current player id, so changing that id switches LocalData() to
 * another record.
 */
#include "framework/data/game_data.h"
#include "framework/data/rijndael_manager.h"
#include "framework/util/utils.h"
#include "platform/crypto/aes.h"
#include "platform/storage/preferences.h"
#include "tests/support/engine_test.h"
#include "tests/support/memory_common_storage.h"

namespace brisko {
namespace {

using LocalDataTest = EngineTest;

TEST_F(LocalDataTest, TextsAreStoredUnderTheCipherOfTheSettings) {
    // The key has 32 bytes and the IV 16, as AES-256 in CBC mode needs. "héllo" is 6 bytes in
    // UTF-8, padded to one block of 16, hence 24 characters of Base64.
    Set("StorageCipherKey", "0123456789abcdef0123456789abcdef");
    Set("StorageCipherIV", "fedcba9876543210");
    Utils::SaveToLocal("note", "héllo");
    EXPECT_EQ(Prefs().GetString("note"),
              "QzlAT+GpFZpJQy3uFvbvqQ==");  // as `openssl enc -aes-256-cbc` writes it
    EXPECT_EQ(Utils::ReadFromLocal("note", "default"), "héllo");
    EXPECT_EQ(Utils::ReadFromLocal("absent", "default"), "default");
    // The first text is no Base64; the second decodes to 3 bytes, less than a cipher block. Damage
    // throws, whereas an absent key gives the default.
    for (const char* damaged : {"not base64!", "AAAA"}) {
        Prefs().SetString("note", damaged);
        EXPECT_THROW(Utils::ReadFromLocal("note"), crypto::CipherError);
    }
}

TEST_F(LocalDataTest, TheCipherNamesAnEmptyInput) {
    const auto names = [](const char* input) {
        return testing::ThrowsMessage<std::invalid_argument>(testing::StartsWith(input));
    };
    auto& cipher = RijndaelManager::Instance();
    EXPECT_THAT([&] { cipher.EncryptStringToBytes(""); }, names("plainText"));
    EXPECT_THAT([&] { cipher.DecryptStringFromBytes(""); }, names("cipherText"));
    cipher.rijndaelIV.clear();
    // The input is not empty here, so the complaint has to be about the IV cleared above.
    EXPECT_THAT([&] { cipher.EncryptStringToBytes("0"); }, names("IV"));
}

TEST_F(LocalDataTest, EachPlayerKeepsARecordOfTheirOwn) {
    auto& storage = MemoryCommonStorage::Plug();
    auto& data = GameData::Instance();
    // The game id is the largest 64-bit number. JSON keys are strings, so it must survive the
    // round trip without passing through a signed or floating type.
    const std::string second = R"({"_enterGameTimes":{"18446744073709551615":4},"MyGameList":[8]})";
    Prefs().SetString("brisko_pid_2", second);

    storage.playerId = 1;
    data.LocalData().myGameList.push_back(7);
    data.LocalData().OnEnterGame(7);
    data.LocalData().OnEnterGame(7);
    storage.playerId = 2;
    // The save comes after the switch to player 2, yet player 1's changes must not be lost, nor
    // may they leak into player 2's record.
    data.Save();

    EXPECT_EQ(Prefs().GetString("brisko_pid_1"), R"({"_enterGameTimes":{"7":2},"MyGameList":[7]})");
    EXPECT_EQ(Prefs().GetString("brisko_pid_2"), second);
    EXPECT_EQ(data.LocalData().GetEnterGameTimes(UINT64_MAX), 4);
    EXPECT_EQ(data.LocalData().GetEnterGameTimes(7), 0);
}

TEST_F(LocalDataTest, ARecordThatDoesNotParseStartsAfresh) {
    // The last text is valid JSON with wrong types. One bad element discards the whole record, so
    // the 1 before it is not kept either, and the defaults replace the stored text.
    for (const char* stored : {"null", "{", R"({"MyGameList":[1,{}],"Account":3})"}) {
        Prefs().SetString("brisko_pid_0", stored);
        Prefs().SetString("GENERAL_DATA", stored);
        auto& data = GameData::Create();
        EXPECT_TRUE(data.LocalData().myGameList.empty());
        EXPECT_EQ(data.GeneralLocalData().lastLoginUserId, 0);
        EXPECT_EQ(Prefs().GetString("brisko_pid_0"), R"({"_enterGameTimes":null,"MyGameList":[]})");
        EXPECT_EQ(
            Prefs().GetString("GENERAL_DATA"),
            R"({"Account":{"email":null,"ext":null,"isEmailVerify":false,"isRealNameVerify":false,"mobile":null,)"
            R"("name":null,"token":null,"uid":null},"LastLoginAccountName":null,"LastLoginUserId":0})");
    }
}

TEST_F(LocalDataTest, ClearingTheLastUserKeepsOnlyTheName) {
    // The empty name is passed over, and the email is chosen before the mobile number.
    Prefs().SetString("GENERAL_DATA",
                      R"({"Account":{"name":"","email":"a@b.c","mobile":"1"},"LastLoginUserId":5})");
    auto& general = GameData::Instance().GeneralLocalData();
    general.ClearLastLoginUser();
    EXPECT_EQ(general.lastLoginAccountName, "a@b.c");
    EXPECT_EQ(general.account.GetAccountName(), "");
    EXPECT_EQ(general.lastLoginUserId, 0);
}

}  // namespace
}  // namespace brisko
