// The phone-shaped window, which is the app's screen. The scene is a canvas scaled to fit it.
#pragma once

#include "platform/base/signal.h"
#include "platform/ui/geometry.h"

namespace brisko {

enum class ScreenOrientation { Portrait = 1, LandscapeLeft = 3 };

// Everything but Open also works without a window, as if it were as large as the canvas.
namespace Screen {

inline constexpr Vec2 kPortraitCanvas{720, 1280};

// Shows the scene until the engine ends. Minimising the window pauses the engine and closing it quits.
// Without a size (in desktop pixels), the window takes one that fits the desktop.
void Open(Vec2 size = {});

// The canvas in its own units: 720 x 1280, or 1280 x 720 in landscape.
Vec2 CanvasSize();
// The canvas in device pixels.
int Width();
int Height();
// Resizes the window to that many device pixels.
void SetResolution(int width, int height);
// In device pixels. A window has no notch, so this is all of it.
Rect SafeArea();

ScreenOrientation Orientation();
// Turns the canvas and the window.
void SetOrientation(ScreenOrientation orientation);

// In seconds. Only remembered: a desktop decides by itself when to sleep.
int SleepTimeout();
void SetSleepTimeout(int seconds);

// Escape was pressed, and the front-most `modal` item has no `back` button to take it.
Signal<>& BackPressed();

}  // namespace Screen
}  // namespace brisko
