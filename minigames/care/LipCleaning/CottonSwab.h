#pragma once
// The cotton swab that lays the white cream: a plain cleaning tool, its own type so the scene can tell it.
#include "kit/CleaningTool.h"

namespace Games::LipCleaning {

class CottonSwab : public Common::CleaningTool {};

}  // namespace Games::LipCleaning
