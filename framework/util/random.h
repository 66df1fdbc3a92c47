// The app's one generator for chance in play and presentation. Secrets come from platform/crypto.
#pragma once

#include <cstdint>

namespace brisko::Random {

// From `min` up to but excluding `max`; `min` when `max` is not greater.
int Range(int min, int max);
float Range(float min, float max);

// Makes the sequence repeatable.
void InitState(uint32_t seed);

}  // namespace brisko::Random
