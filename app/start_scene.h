// Puts the app together: the start scene with its components, and the ports between layers.
#pragma once

namespace brisko {

// The start-up chain runs from the engine's next frame on.
void LoadStartScene();

}  // namespace brisko
