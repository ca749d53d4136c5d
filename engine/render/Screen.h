#pragma once
// The screen in pixels. Tests render offscreen at a fixed portrait size; the window backend sets its own.
#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static int width();                          // pixels
    static int height();                         // pixels
    static float dpi();                          // pixels per inch
    static Rect safeArea();                      // the part of the screen free of notches, in pixels
    static void SetSize(int width, int height);  // the backend or a test sets it
    static void SetDpi(float dpi);               // sets it
    static void SetSafeArea(const Rect& area);   // an empty rect means the whole screen
    static void Reset();                         // 1080x1920 at 440 dpi, no insets
};

}  // namespace engine
