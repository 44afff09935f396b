// The reading rules of the recording host's converters.
#include "host/recording/ValueReading.h"
#include "tests/support/AngleValues.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cwchar>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace {

using Reader = TextReading (*)(const wchar_t*);

struct Reading {
    const wchar_t* text;
    std::optional<double> value; // nothing: the text is refused
};

// Each text read to the value given, and its whole length counted, whether
// it is read or refused: the host reports the text by that length.
void ExpectReadings(Reader read, std::initializer_list<Reading> readings)
{
    for (const Reading& reading : readings) {
        const TextReading result = read(reading.text);
        EXPECT_EQ(result.length, std::wcslen(reading.text)) << "text \"" << reading.text << '"';
        EXPECT_EQ(result.value.has_value(), reading.value.has_value()) << "text \"" << reading.text << '"';
        if (result.value && reading.value) {
            EXPECT_DOUBLE_EQ(*result.value, *reading.value) << "text \"" << reading.text << '"';
        }
    }
}

TEST(ValueReading, DistanceIsADecimalNumberWithAnOptionalMinus)
{
    ExpectReadings(ReadDistance, {
        {L"123.456", 123.456},
        {L"-0.75", -0.75},
        {L"0001.500", 1.5},
        {L"42", 42.0},
        {L"5.", 5.0},
        {L".5", 0.5},
        {L"-.5", -0.5},
        {L"-0.000", 0.0},
        {L"", std::nullopt},
        {L"-", std::nullopt},
        {L".", std::nullopt},
        {L"-.", std::nullopt},
        {L"+42", std::nullopt},
        {L"0.+42", std::nullopt},
        {L"--5", std::nullopt},
        {L"1.2.3", std::nullopt},
        {L"1,5", std::nullopt},
        {L"1e3", std::nullopt},
        {L"inf", std::nullopt},
        {L"-infinity", std::nullopt},
        {L"nan", std::nullopt},
        {L"0x1p3", std::nullopt},
        {L" 1.5", std::nullopt},
        {L"1.5 ", std::nullopt},
        {L"\u0661.5", std::nullopt}, // a non-ASCII digit
    });
}

TEST(ValueReading, DmsAngleHasDegreesMinutesAndSecondsWithTheirFraction)
{
    ExpectReadings(ReadDmsAngle, {
        {L"123.45.30", Dms(123, 45, 30)},
        {L"123.45.305", Dms(123, 45, 30.5)},
        {L"-000.00.05", -Dms(0, 0, 5)},
        {L"000.59.59", Dms(0, 59, 59)},
        {L"000.00.5999", Dms(0, 0, 59.99)},
        {L"1234.00.00", 1234.0},
        {L"5.00.00", 5.0},
        {L"000.60.00", std::nullopt},
        {L"000.00.60", std::nullopt},
        {L"000.00.605", std::nullopt},
        {L"123.45.3", std::nullopt},
        {L"123.4.530", std::nullopt},
        {L"000.12..5", std::nullopt},
        {L".45.30", std::nullopt},
        {L"+123.45.30", std::nullopt},
        {L"123.45.30.5", std::nullopt},
        {L"123.45.3a", std::nullopt},
        {L"123.4530", std::nullopt},
        {L"", std::nullopt},
    });
}

TEST(ValueReading, DecimalAngleNeedsDigitsOnBothSidesOfThePoint)
{
    ExpectReadings(ReadDecimalAngle, {
        {L"123.4530", 123.453},
        {L"-000.5", -0.5},
        {L"904.530", 904.53},
        {L"123", std::nullopt},
        {L"123.", std::nullopt},
        {L".5", std::nullopt},
        {L"12..5", std::nullopt},
        {L"+12.34530", std::nullopt},
        {L"-0+1.2", std::nullopt},
        {L"1.5e3", std::nullopt},
        {L"inf.0", std::nullopt},
        {L"nan.5", std::nullopt},
        {L"-000.0-", std::nullopt},
        {L"", std::nullopt},
    });
}

TEST(ValueReading, GonAngleIsReadLikeADecimalAngleAndTurnedIntoDegrees)
{
    ExpectReadings(ReadGonAngle, {
        {L"100.0000", 90.0},
        {L"-000.5", -0.45},
        {L"400.0", 360.0},
        {L"12..5", std::nullopt},
        {L"100", std::nullopt},
    });
}

// What from_chars reads from a narrow text, bit for bit (so -0 differs from 0).
std::uint64_t FromCharsBits(const std::string& text)
{
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::bit_cast<std::uint64_t>(value);
}

std::string RandomDigits(std::mt19937& random, int count)
{
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += static_cast<char>('0' + random() % 10);
    return digits;
}

// Numbers are read without the library's parser where that is exact; the
// value must be the very double from_chars gives, for short and long texts
// alike.
TEST(ValueReading, NumbersAreTheDoublesFromCharsReads)
{
    std::mt19937 random(5);
    for (int i = 0; i < 200000; ++i) {
        const std::string sign = random() % 4 == 0 ? "-" : "";
        // Every other text is short enough to be read exactly without the library.
        const bool shortText = i % 2 == 0;
        const std::string whole = RandomDigits(random, 1 + static_cast<int>(random() % (shortText ? 8 : 20)));
        const std::string fraction = RandomDigits(random, 1 + static_cast<int>(random() % (shortText ? 8 : 24)));
        const std::string decimal = sign + whole + "." + fraction;
        const std::wstring text(decimal.begin(), decimal.end());
        const auto distance = ReadDistance(text.c_str()).value;
        const auto angle = ReadDecimalAngle(text.c_str()).value;
        ASSERT_TRUE(distance && angle) << decimal;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*distance), FromCharsBits(decimal)) << decimal;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*angle), FromCharsBits(decimal)) << decimal;

        // The same digits as degrees, minutes and seconds with a fraction.
        const std::string seconds = std::to_string(random() % 60 + 100).substr(1);
        const std::string dmsText = sign + whole + ".07." + seconds + fraction;
        const std::wstring dms(dmsText.begin(), dmsText.end());
        double wholeSeconds = 0.0;
        const std::string secondsText = seconds + "." + fraction;
        std::from_chars(secondsText.data(), secondsText.data() + secondsText.size(), wholeSeconds);
        double degrees = 0.0;
        std::from_chars(whole.data(), whole.data() + whole.size(), degrees);
        const double expected = degrees + 7 / 60.0 + wholeSeconds / 3600.0;
        const auto read = ReadDmsAngle(dms.c_str()).value;
        ASSERT_TRUE(read) << dmsText;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(sign.empty() ? expected : -expected))
            << dmsText;
    }
}

// A number read is the double nearest its text, bit for bit: long texts, the
// sign of zero and the fraction of a second included.
TEST(ValueReading, NumbersAreTheNearestDoubles)
{
    const struct {
        std::optional<double> read;
        double value;
    } cases[] = {
        {ReadDistance(L"0.1").value, 0.1},
        {ReadDistance(L"6000691.174").value, 6000691.174},
        {ReadDistance(L"-0.000").value, -0.0},
        {ReadDistance(L"0.10000000000000000555111512312578270211815834045410156250001").value, 0.1},
        {ReadDistance(L"9007199254740993").value, 9007199254740992.0},
        {ReadDecimalAngle(L"-000.0").value, -0.0},
        {ReadDmsAngle(L"001.01.305").value, 1 + 1 / 60.0 + 30.5 / 3600},
        {ReadDmsAngle(L"-010.30.00").value, -10.5},
    };
    for (const auto& [read, value] : cases) {
        ASSERT_TRUE(read);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(value)) << value;
    }
}

} // namespace
