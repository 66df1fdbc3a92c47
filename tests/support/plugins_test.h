// The plug-in layer over its stand-ins, with a session and analytics beneath it.
#pragma once

#include "analytics/events/bi_manager.h"
#include "analytics/wiring.h"
#include "platform/services/attribution_stand_in.h"
#include "platform/services/facebook_stand_in.h"
#include "platform/services/firebase_stand_in.h"
#include "platform/services/mediation_stand_in.h"
#include "plugins/ads/ads_manager.h"
#include "plugins/config/encrypt_decrypt.h"
#include "plugins/sdk.h"
#include "plugins/wiring.h"
#include "tests/support/session_test.h"

namespace brisko {

class PluginsTest : public virtual SessionTest {
protected:
    using Fill = MediationStandIn::Fill;

    // Replaces the packaged plug-in configuration by these records, a JSON object.
    void Configure(const std::string& records) {
        AddResource("PluginsConfig.txt", *Adaptix::EncryptDecrypt::Encrypt(R"({"m_Map":)" + records + "}"));
    }

    // Starts as the app does, and lets the SDKs come up. Without a `fill` the settings decide.
    void StartPlugins(std::optional<Fill> fill = Fill::Scripted, bool isLowPowerDevice = false) {
        PlugSessionPorts();
        PlugAnalyticsPorts();
        PlugPluginPorts();
        if (fill) Mediation().fill = *fill;
        Sdk().Initialize(isLowPowerDevice);
        StartSession();
        Step(3);
    }

    // Long enough for a requested ad to load, and for revenue to be passed on.
    void LetAdsLoad() { Advance(2.4, 0.05); }

    // The SDK's own analytics events that wait for upload.
    static std::vector<pb::BiEventCommon> QueuedEvents() {
        std::vector<pb::BiEventCommon> events;
        for (const auto& event : BIManager::Instance().Queue().Waiting()) {
            if (event->payload_type() == "BiEventCommon")
                events.push_back(*Decode<pb::BiEventCommon>(event->payload()));
        }
        return events;
    }

    // The parameters of each queued game event of that type.
    static Json QueuedGameEvents(pb::BiEventCommon::CommonGameEventType type) {
        Json found = Json::array();
        for (const auto& event : QueuedEvents()) {
            const auto& game = event.common_game_event();
            if (game.common_game_event_type() == type)
                found.push_back(std::vector(game.params().begin(), game.params().end()));
        }
        return found;
    }

    static Adaptix::SDK& Sdk() { return Adaptix::SDK::GetInstance(); }
    static Adaptix::AdsManager& Ads() { return Adaptix::AdsManager::Instance(); }
    static AttributionStandIn& Attributor() { return StandInOf<AttributionStandIn>(); }
    static FacebookStandIn& Facebook() { return StandInOf<FacebookStandIn>(); }
    static FirebaseStandIn& Firebase() { return StandInOf<FirebaseStandIn>(); }
    static MediationStandIn& Mediation() { return StandInOf<MediationStandIn>(); }
};

}  // namespace brisko
