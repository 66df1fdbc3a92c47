// Connects analytics to the layers below it.
#pragma once

namespace brisko {

// Call it once per engine, on the main thread, before the first scene loads. It also starts the event
// queue, fills the tracking table and has the ad configuration register itself after that scene.
void PlugAnalyticsPorts();

}  // namespace brisko
