// The numbers by which the device and the server agree on whose save is the newer.
#pragma once

#include <cstdint>
#include <set>

namespace brisko {

struct StorageVersions {
    // Grows with every change. An upload is due while `ack` is below it.
    uint64_t local = 0;
    // The version that the server last confirmed.
    uint64_t ack = 0;
    // The first version uploaded since then.
    uint64_t syn = 0;
    // Every version sent since then. A reply can be lost, so the server may hold any of them.
    std::multiset<uint64_t> sent;

    bool IsOwn(uint64_t serverVersion) const { return serverVersion == syn || sent.contains(serverVersion); }

    // The server turned one sending down. Should it hold that number, another device has written it.
    void Withdraw(uint64_t version) {
        if (const auto sending = sent.find(version); sending != sent.end()) sent.erase(sending);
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
