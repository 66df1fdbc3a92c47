// The facade through which the game centre reports its own events:
//
//   TnBI::Instance().SendBriskoGameEvent(pb::BiEventBrisko::GAME_EVENT_ENTER_GAME, false, scheme);
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "framework/core/manager.h"
#include "proto/brisko_bi.pb.h"
#include "protocol/messages.h"
#include "protocol/names.h"

namespace brisko {

class TnBI : public Manager<TnBI> {
public:
    using GameEventType = pb::BiEventBrisko::GameEventType;
    using Item = pb::BiEventBrisko::Item;
    using ItemChangeReason = pb::BiEventBrisko::ItemChangeReason;
    // No text is written as null.
    using Text = std::optional<std::string>;

    struct ItemChangeReasonArgs {
        ItemChangeReason reason{};
        std::string data1;
        std::string data2;
        std::string data3;
    };

    // Of the product's JSON events, the hosted games' included.
    static constexpr const char* kPayloadType = "biEventBrisko";

    // `isAuto` marks what happened without the player's doing.
    void SendBriskoGameEvent(GameEventType type, bool isAuto = false, const Text& data1 = "",
                             const Text& data2 = "", const Text& data3 = "", const Text& status = "");
    // `current` is the balance after the change by `amount`.
    void SendItemChangeEvent(Item item, int64_t amount, uint64_t current, const ItemChangeReasonArgs& args);

    // The name that the schema gives the value, such as "ITEM_COIN"; its digits when it has none.
    template <class Enum>
    static std::string GetAttributeName(Enum value) {
        return SchemaName(value);
    }

    // Sends one of BiEventBrisko's payload kinds as protobuf, once storage is ready. Throws
    // std::invalid_argument for any other message.
    void SendEvent(const pb::Message& message);

private:
    void OnFrame() override;

    std::deque<pb::BiEventBrisko> messages_;
};

}  // namespace brisko
