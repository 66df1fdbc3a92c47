/*
 * Keeps the storage document and its versions under separate preference keys and loads them back
 * together. Read takes the versions first and the document second; a StorageError from either one
 * moves the document's text to another key and starts over with versions of 0. WriteVersions and
 * ReadVersions define the text of the versions between them and must change together.
 */
#include "session/storage/local_copy.h"

#include <set>
#include <vector>

#include <fmt/ranges.h>

#include "framework/core/debug_util.h"
#include "platform/storage/preferences.h"
#include "session/storage/ciphered_prefs.h"

namespace brisko::LocalCopy {
namespace {

constexpr std::string_view kStorageKey = "StorageData";
constexpr std::string_view kUnreadableKey = "StorageDataUnreadable";
constexpr std::string_view kLocalVersionKey = "StorageVersion";
constexpr std::string_view kRemoteVersionAckKey = "RemoteStorageVersion";
constexpr std::string_view kRemoteVersionLocalKey = "RemoteVersionLocal";
// "7:digest,9:digest". A copy written before digests were kept has bare versions, which still read.
constexpr std::string_view kSentVersionsKey = "RemoteVersionsSent";

std::string ReadText(std::string_view key) {
    if (auto text = CipheredPrefs::Get(key)) return std::move(*text);
    throw StorageError(std::string(key) + " does not decipher");
}

uint64_t ParseVersion(const std::string& text) {
    // A missing key reads as an empty text, so a version that was never saved is 0.
    if (text.empty()) return 0;
    if (const auto version = ParseNumber<uint64_t>(text)) return *version;
    throw StorageError("a version is not a number");
}

StorageVersions ReadVersions() {
    StorageVersions versions{.local = ParseVersion(ReadText(kLocalVersionKey)),
                             .ack = ParseVersion(ReadText(kRemoteVersionAckKey)),
                             .syn = ParseVersion(ReadText(kRemoteVersionLocalKey))};
    for (const std::string& sending : Split(ReadText(kSentVersionsKey), ',')) {
        // With nothing sent the stored text is empty, and an empty piece would otherwise be noted
        // as version 0.
        if (sending.empty()) continue;
        const size_t colon = sending.find(':');
        // "7:ab,9" notes 7 with the digest "ab" and 9 with an empty one: without a colon, substr
        // takes the whole piece.
        versions.Note(ParseVersion(sending.substr(0, colon)),
                      colon == sending.npos ? std::string() : sending.substr(colon + 1));
    }
    return versions;
}

void WriteVersions(const StorageVersions& versions) {
    std::vector<std::string> sent;
    // The set sorts the entries and drops repeats, so the text does not depend on the order in
    // which they were noted.
    for (const auto& [version, digest] : std::set(versions.sent.begin(), versions.sent.end()))
        sent.push_back(digest.empty() ? std::to_string(version) : fmt::format("{0}:{1}", version, digest));
    CipheredPrefs::Set(kLocalVersionKey, std::to_string(versions.local));
    CipheredPrefs::Set(kRemoteVersionAckKey, std::to_string(versions.ack));
    CipheredPrefs::Set(kRemoteVersionLocalKey, std::to_string(versions.syn));
    CipheredPrefs::Set(kSentVersionsKey, fmt::to_string(fmt::join(sent, ",")));
}

}  // namespace

void Write(const StorageDocument& document, const StorageVersions& versions) {
    CipheredPrefs::Set(kStorageKey, document.Write(StorageDocument::Form::Local));
    WriteVersions(versions);
}

bool Read(StorageDocument& document, StorageVersions& versions) {
    document.ResetToDefaults();
    if (!Prefs().HasKey(kStorageKey)) {
        DebugUtil::Log("No local storage data can read! ");
    } else {
        try {
            // The versions come first, so a bad one throws before the document takes in any stored
            // data.
            versions = ReadVersions();
            const std::string text = ReadText(kStorageKey);
            document.Read(text, StorageDocument::Form::Local);
            DebugUtil::Log(" read storage json from local : {0} bytes", text.size());
            return true;
        } catch (const StorageError& error) {
            DebugUtil::LogError("The local save is unreadable and was set aside: {0}", error.what());
            // The text is copied as it is stored, without deciphering, and replaces one that was
            // set aside earlier. Deleting the original makes the next Read take the path of a
            // missing copy.
            Prefs().SetString(kUnreadableKey, Prefs().GetString(kStorageKey));
            Prefs().DeleteKey(kStorageKey);
        }
    }
    versions = {};
    // The zeros are stored too, so that the versions of a lost document do not stay behind in the
    // preferences.
    WriteVersions(versions);
    return false;
}

}  // namespace brisko::LocalCopy
