// Vibration for the hosted games. It is off until Init.
#pragma once

#include "framework/haptics/haptics_handlers.h"

namespace brisko::HapticsManager {

void Init();
// Lets go of the device until the next Init. Active stays as it was.
void Release();
void Vibrate(int64_t milliseconds);
void Haptics(HapticTypes type);

bool Active();
void SetActive(bool active);
bool Avaiable();
bool IsHapticsSupported();

}  // namespace brisko::HapticsManager
