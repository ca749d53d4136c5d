#pragma once
// The scene's running top draw order: a piece that must draw above all others takes MaxSortingOrder and
// then calls NextSortingOrder, so the next such piece goes above it. Each level scene starts at 100.
#include "core/ExecutionOrder.h"
#include "core/Singleton.h"

class SortingOrderController : public Singleton<SortingOrderController> {
public:
    static constexpr const char* kTypeName = "SortingOrderController";

    // Set in the scene
    int _maxSortingOrder = 100;

    int MaxSortingOrder() const { return _maxSortingOrder; }
    void NextSortingOrder() { ++_maxSortingOrder; }

    int ExecutionOrder() const override { return ExecutionOrder::SortingOrderController; }
};
