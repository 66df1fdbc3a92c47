#include "framework/haptics/haptics_manager.h"
#include "platform/services/device_stand_ins.h"
#include "tests/support/engine_test.h"
#include "tests/support/json_matchers.h"

namespace brisko {
namespace {

using namespace testing;

struct HapticsTest : EngineTest {
    VibratorStandIn& vibrator = StandInOf<VibratorStandIn>();
};

TEST_F(HapticsTest, VibratesOnlyBetweenInitAndRelease) {
    HapticsManager::Vibrate(1);
    HapticsManager::Init();
    // A second Init while connected must not connect again; the record shows "Connect" once before
    // the first vibration.
    HapticsManager::Init();
    HapticsManager::Vibrate(2);
    HapticsManager::Release();
    HapticsManager::Vibrate(3);
    // Release ends availability but leaves Active() true, so the two are separate states.
    EXPECT_TRUE(HapticsManager::Active() && !HapticsManager::Avaiable());
    HapticsManager::Init();
    HapticsManager::Haptics(HapticTypes::None);
    // The enum is cast from a number, so any value can arrive. Of this call and the one before,
    // just one reaches the device, as a vibration of 200.
    HapticsManager::Haptics(static_cast<HapticTypes>(9));
    EXPECT_THAT(vibrator.Operations(), ElementsAre("Connect", "Vibrate", "Connect", "Vibrate"));
    EXPECT_THAT(vibrator.Calls("Vibrate"), IsJson("[[2], [200]]"));
}

TEST_F(HapticsTest, StrengthsNeedLevel26) {
    for (const char* system : {"Android OS 7 / API-25 (x)", "Android OS 8 / API-26 (x)"}) {
        // The level is taken from the "API-" part of this text, which is set before Init. Both
        // levels get the same timings; from 26 on, a second list adds strengths, pairing 20 with
        // 40, 80 with 255 and the pauses with 0.
        vibrator.operatingSystem = system;
        HapticsManager::Init();
        HapticsManager::Haptics(HapticTypes::Success);
        HapticsManager::Release();
    }
    EXPECT_THAT(vibrator.Calls("PlayPattern"), IsJson("[[[0, 20, 20, 80], -1]]"));
    EXPECT_THAT(vibrator.Calls("PlayWaveform"), IsJson("[[[0, 20, 20, 80], [0, 40, 0, 255], -1]]"));
}

TEST_F(HapticsTest, ADeviceThatCannotBeReachedStaysStill) {
    // A failed connection is logged instead of thrown, and the later calls must then stay away
    // from the device.
    vibrator.BreakOn("Connect");
    HapticsManager::Init();
    HapticsManager::Vibrate(5);
    HapticsManager::Haptics(HapticTypes::Heavy);
    EXPECT_TRUE(Logged("cannot init haptics:Connect failed"));
    EXPECT_FALSE(HapticsManager::Avaiable() || HapticsManager::IsHapticsSupported());
    EXPECT_THAT(vibrator.Operations(), IsEmpty());
}

}  // namespace
}  // namespace brisko
