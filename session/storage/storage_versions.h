// The numbers by which the device and the server agree on whose save is the newer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace brisko {

struct StorageVersions {
    // Grows with every change. An upload is due while `ack` is below it.
    uint64_t local = 0;
    // The version that the server last confirmed.
    uint64_t ack = 0;
    // The first version uploaded since then.
    uint64_t syn = 0;
    // Every sending since then: its version, and the digest of the document sent under it. A reply can be
    // lost, so the server may hold any of them. Each device counts its own changes, so another device of the
    // player may send the same number, and only the digest tells whose document the server holds. A sending
    // stored before digests were kept has an empty one, which proves nothing.
    std::multimap<uint64_t, std::string> sent;

    bool IsOwn(uint64_t serverVersion, std::string_view digest) const {
        const auto [first, last] = sent.equal_range(serverVersion);
        return !digest.empty() &&
               std::any_of(first, last, [&](const auto& sending) { return sending.second == digest; });
    }

    void Note(uint64_t version, std::string digest) { sent.emplace(version, std::move(digest)); }

    // The server turned one sending down. Should it hold that number, another device has written it.
    void Withdraw(uint64_t version, std::string_view digest) {
        const auto [first, last] = sent.equal_range(version);
        const auto sending =
            std::find_if(first, last, [&](const auto& noted) { return noted.second == digest; });
        if (sending != last) sent.erase(sending);
        if (syn == version && !sent.contains(version)) syn = ack;
    }

    void Acknowledge(uint64_t version) {
        ack = version;
        sent.clear();
    }

    // Starts afresh from a version that the server holds.
    void Rebase(uint64_t version) {
        Acknowledge(version);
        syn = version;
    }

    bool operator==(const StorageVersions&) const = default;
};

}  // namespace brisko
