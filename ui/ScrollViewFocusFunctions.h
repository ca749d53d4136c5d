#pragma once
// Scroll-view moves that bring a point of the content, or a content item, to the middle of the view.
#include "engine/core/Core.h"
#include "engine/ui/ScrollRect.h"

namespace ScrollViewFocusFunctions {

// The normalised position that centres `contentPoint` (in the content's local space) in the view; each
// axis clamped to 0..1 and changed only where it scrolls and the content is larger than the view.
engine::Vector2 CalculateFocusedScrollPosition(engine::ScrollRect* scrollView, engine::Vector2 contentPoint);
engine::Vector2 CalculateFocusedScrollPosition(engine::ScrollRect* scrollView, engine::RectTransform* item);

void FocusAtPoint(engine::ScrollRect* scrollView, engine::Vector2 contentPoint);
void FocusOnItem(engine::ScrollRect* scrollView, engine::RectTransform* item);

// Glides there on real time: t grows by speed × unscaled frame time, position = start + (target − start)
// × (1 − (1 − t)²). Start it on a component: `host->StartCoroutine(FocusOnItemCoroutine(view, item, 2))`.
engine::Routine FocusAtPointCoroutine(engine::ScrollRect* scrollView, engine::Vector2 contentPoint,
                                      float speed);
engine::Routine FocusOnItemCoroutine(engine::ScrollRect* scrollView, engine::RectTransform* item,
                                     float speed);

}  // namespace ScrollViewFocusFunctions
