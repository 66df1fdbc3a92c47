// The current engine's time, in seconds unless the name says otherwise.
#pragma once

#include <cstdint>

namespace brisko::Time {

// Game time: read once at the start of the frame, and scaled, so it stands still at scale 0.
double Now();
double Delta();
double Scale();
void SetScale(double scale);

// The same, without the scale.
double Unscaled();
double UnscaledDelta();

// The number of the running frame, or of the last one between frames; 0 before the first.
int64_t Frame();

// These two read the clock at the call, on any thread.
double SinceStart();
int64_t UnixMs();

}  // namespace brisko::Time
