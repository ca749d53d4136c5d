#include <gtest/gtest.h>
TEST(MakeupCleaningBuild, Links) {}
