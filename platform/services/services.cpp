// Which implementation stands behind each outside service. A build with the real SDKs changes this file.
#include "platform/services/apple_stand_in.h"
#include "platform/services/attribution_stand_in.h"
#include "platform/services/device_stand_ins.h"
#include "platform/services/facebook_stand_in.h"
#include "platform/services/firebase_stand_in.h"
#include "platform/services/mediation_stand_in.h"

namespace brisko {

AdvertisingIdService& AdvertisingIdService::Current() { return StandInOf<AdvertisingIdStandIn>(); }
AppleSignIn& AppleSignIn::Current() { return StandInOf<AppleStandIn>(); }
AttributionSdk& AttributionSdk::Current() { return StandInOf<AttributionStandIn>(); }
DeepLinkService& DeepLinkService::Current() { return StandInOf<DeepLinkStandIn>(); }
FacebookSdk& FacebookSdk::Current() { return StandInOf<FacebookStandIn>(); }
FirebaseSdk& FirebaseSdk::Current() { return StandInOf<FirebaseStandIn>(); }
// For example, `StandInOf<MediationStandIn>().fill` decides whether the loads made through this
// reference succeed.
MediationSdk& MediationSdk::Current() { return StandInOf<MediationStandIn>(); }
PerformanceTuner& PerformanceTuner::Current() { return StandInOf<PerformanceTunerStandIn>(); }
ReviewService& ReviewService::Current() { return StandInOf<ReviewStandIn>(); }
Vibrator& Vibrator::Current() { return StandInOf<VibratorStandIn>(); }

}  // namespace brisko
