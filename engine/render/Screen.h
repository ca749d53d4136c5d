#pragma once
// The screen in pixels. Tests render offscreen at a fixed portrait size; the window backend sets its own.
#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static Rect safeArea();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(const Rect& area);  // an empty rect means the whole screen
    static void Reset();                        // 1080x1920 at 440 dpi, no insets
};

}  // namespace engine
