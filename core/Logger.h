#pragma once
// The silent diagnostic hooks live below the core, beside the analytics manager that calls them.
#include "services/Logger.h"
