// A number beyond the range of a double cannot be read: the host's converters
// refuse its text instead of reading it as some other number.
#include "host/recording/ValueReading.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The value a reader finds in a text.
template <class Reader>
std::optional<double> ValueOf(Reader read, const std::wstring& text)
{
    return read(text.c_str()).value;
}

TEST(ValueRange, TextsWhoseNumberOverflowsOrUnderflowsADoubleAreRefused)
{
    const std::wstring huge(400, L'9');
    const std::wstring tiny = L"0." + std::wstring(400, L'0') + L"1";
    EXPECT_EQ(ValueOf(ReadDistance, huge), std::nullopt);
    EXPECT_EQ(ValueOf(ReadDistance, L"-" + huge + L".5"), std::nullopt);
    EXPECT_EQ(ValueOf(ReadDistance, tiny), std::nullopt);
    EXPECT_EQ(ValueOf(ReadDecimalAngle, huge + L".0"), std::nullopt);
    EXPECT_EQ(ValueOf(ReadGonAngle, huge + L".0"), std::nullopt);
    EXPECT_EQ(ValueOf(ReadDmsAngle, huge + L".00.00"), std::nullopt);
}

TEST(ValueRange, TheLargestNumbersThatFitStillRead)
{
    const std::string digits(308, '9');
    const double largest = std::strtod(digits.c_str(), nullptr);
    EXPECT_EQ(ValueOf(ReadDistance, std::wstring(digits.begin(), digits.end())), largest);
    EXPECT_EQ(ValueOf(ReadDmsAngle, std::wstring(digits.begin(), digits.end()) + L".00.00"), largest);
}

} // namespace
