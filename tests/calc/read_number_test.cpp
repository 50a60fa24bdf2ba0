#include "calc/read_number.h"
#include <gtest/gtest.h>
TEST(ReadNumber, Placeholder) { EXPECT_EQ(settlement::readNumber("3.2"), 3.2); }
