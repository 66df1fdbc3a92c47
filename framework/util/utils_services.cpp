#include "framework/data/rijndael_manager.h"
#include "framework/util/utils.h"
#include "platform/base/files.h"
#include "platform/crypto/aes.h"
#include "platform/crypto/encoding.h"
#include "platform/net/blocking_get.h"
#include "platform/services/device_services.h"
#include "platform/storage/preferences.h"
#include "platform/text/url.h"

namespace brisko::Utils {

void SaveToLocal(const std::string& key, std::string_view data) {
    Prefs().SetString(key, crypto::Base64Encode(RijndaelManager::Instance().EncryptStringToBytes(data)));
}

std::string ReadFromLocal(const std::string& key, std::string_view defaultData) {
    if (!Prefs().HasKey(key)) return std::string(defaultData);
    const auto cipherText = crypto::Base64Decode(Prefs().GetString(key));
    if (!cipherText) throw crypto::CipherError("the stored text is not base64");
    return RijndaelManager::Instance().DecryptStringFromBytes(*cipherText);
}

bool IsDiskFull(const std::exception& error) {
    const auto* systemError = dynamic_cast<const std::system_error*>(&error);
    return systemError && IsDiskFull(systemError->code());
}

std::string WebLoadText(const std::string& url) {
    const auto file = ToLocalPath(url);
    return (file ? ReadFile(*file) : BlockingGet(url)).value_or("");
}

void GetADIDByPlatformAsync(std::function<void(std::optional<std::string>)> callback) {
    AdvertisingIdService::Current().Request(std::move(callback));
}

}  // namespace brisko::Utils
