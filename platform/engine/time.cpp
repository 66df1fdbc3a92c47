/*
 * Answers from whichever engine is current and keeps no time of its own. Values of one frame come
 * from the same FrameTimes record, so they agree with each other.
 */
#include "platform/engine/time.h"

#include "platform/engine/engine.h"

namespace brisko::Time {

double Now() { return Engine::Current().FrameTimes().now; }
double Delta() { return Engine::Current().FrameTimes().delta; }
double Scale() { return Engine::Current().FrameTimes().scale; }
void SetScale(double scale) { Engine::Current().SetTimeScale(scale); }
double Unscaled() { return Engine::Current().FrameTimes().unscaled; }
double UnscaledDelta() { return Engine::Current().FrameTimes().unscaledDelta; }
int64_t Frame() { return Engine::Current().FrameTimes().frame; }
// Converted to floating point seconds, so fractions survive: 1500 milliseconds give 1.5.
double SinceStart() { return std::chrono::duration<double>(Engine::Current().SinceStart()).count(); }
int64_t UnixMs() { return Engine::Current().Options().clock->UnixMs(); }

}  // namespace brisko::Time
