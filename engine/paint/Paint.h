#pragma once
// The painting facility: paint layers, their paintable model and hit receivers, brushes, change counters.
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintSystem.h"
#include "engine/paint/Paintable.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/Painter.h"
