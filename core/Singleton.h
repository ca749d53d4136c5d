#pragma once
// The managers' single-instance base lives below the core, beside the service managers that share it.
#include "services/Singleton.h"
