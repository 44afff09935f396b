// A number beyond the range of a double cannot be read: the host's converters
// refuse its text instead of reading it as some other number.
#include "host/recording/ValueReading.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(ValueRange, TextsWhoseNumberOverflowsOrUnderflowsADoubleAreRefused)
{
    const std::wstring huge(400, L'9');
    const std::wstring tiny = L"0." + std::wstring(400, L'0') + L"1";
    EXPECT_EQ(ReadDistance(huge), std::nullopt);
    EXPECT_EQ(ReadDistance(L"-" + huge + L".5"), std::nullopt);
    EXPECT_EQ(ReadDistance(tiny), std::nullopt);
    EXPECT_EQ(ReadDecimalAngle(huge + L".0"), std::nullopt);
    EXPECT_EQ(ReadGonAngle(huge + L".0"), std::nullopt);
    EXPECT_EQ(ReadDmsAngle(huge + L".00.00"), std::nullopt);
}

TEST(ValueRange, TheLargestNumbersThatFitStillRead)
{
    const std::string digits(308, '9');
    const double largest = std::strtod(digits.c_str(), nullptr);
    EXPECT_EQ(ReadDistance(std::wstring(digits.begin(), digits.end())), largest);
    EXPECT_EQ(ReadDmsAngle(std::wstring(digits.begin(), digits.end()) + L".00.00"), largest);
}

} // namespace
