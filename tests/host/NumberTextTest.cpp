// Numbers in the trace and the row formats are written without the library
// where that is quicker; every character must still be what std::to_chars
// writes. Integers are read from the command line and the settings file.
#include "host/recording/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace {

// Compares WriteShortest with the shortest text std::to_chars gives for the same double and prints
// the bit pattern on a mismatch, so the exact value can be tried again; the ASSERT only leaves
// this helper, and the calling loop goes on.
void ExpectAsToChars(double value)
{
    char expected[64];
    char* expectedEnd = std::to_chars(expected, expected + sizeof expected, value).ptr;
    // The buffer holds only kMaxNumberChars, so every value tested here must fit in that many
    // characters.
    char written[kMaxNumberChars];
    char* writtenEnd = WriteShortest(written, value);
    ASSERT_EQ(std::string(written, writtenEnd), std::string(expected, expectedEnd))
        << "bits " << std::bit_cast<std::uint64_t>(value);
}

TEST(NumberText, ChosenValuesAreWrittenAsToCharsWritesThem)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The values sit where the written form is hardest: powers of ten around the switch between
    // plain and exponent notation, sums such as 0.1 + 0.2 that carry rounding error, the smallest
    // subnormal 5e-324, both infinities and NaN.
    for (const double value : {0.0, -0.0, 1.0, -1.0, 10.0, 1000.0, 100000.0, 120000.0, 1e15, 1e16, 0.1, 0.5,
                               0.001, 0.0001, 0.00012, 1.5e-8, 1e-9, 6000691.174, 400904.09, 228.64158, 0.3,
                               0.1 + 0.2, 2251799813685247.0, 2251799813685248.0, 4503599627370497.0, 1e300,
                               5e-324, inf, -inf, std::nan("")})
        ExpectAsToChars(value);
}

TEST(NumberText, ManyValuesAreWrittenAsToCharsWritesThem)
{
    // A fixed seed makes every run check the same 600000 values, so a failure repeats.
    std::mt19937_64 random(7);
    for (int i = 0; i < 300000; ++i) {
        // Decimals of a few digits, as measurements are, and arbitrary doubles.
        const auto digits = static_cast<double>(random() % (std::uint64_t{1} << (random() % 54)));
        const double decimal = digits / std::pow(10.0, static_cast<int>(random() % 12));
        ExpectAsToChars(random() % 2 ? decimal : -decimal);
        // Random bits reach every exponent, subnormals, infinities and NaNs.
        ExpectAsToChars(std::bit_cast<double>(random()));
    }
}

TEST(NumberText, FloatsAndIntegersAreWrittenAsToCharsWritesThem)
{
    char written[kMaxNumberChars];
    EXPECT_EQ(std::string(written, WriteShortest(written, 0.001f)), "0.001");
    // The lowest 64-bit value is written as -max - 1, because 9223372036854775808 does not fit a
    // long long.
    EXPECT_EQ(std::string(written, WriteInteger(written, -9223372036854775807LL - 1)), "-9223372036854775808");
    std::string appended = "n=";
    // Both calls append with no separator, so -42 and 0.5 run together.
    AppendInteger(appended, -42);
    AppendShortest(appended, 0.5);
    EXPECT_EQ(appended, "n=-420.5");
}

TEST(NumberText, IntegersAreReadOnlyFromTheirWholeText)
{
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"4", 4},
        {"-17", -17},
        {"0042", 42},
        {"2147483647", 2147483647},
        {"", std::nullopt},
        {"+4", std::nullopt},
        {" 4", std::nullopt},
        {"4 ", std::nullopt},
        {"4x", std::nullopt},
        {"0x10", std::nullopt},
        {"2147483648", std::nullopt},
    };
    // Leading zeros are accepted, but a plus sign, spaces, a hex prefix, and 2147483648 (one past
    // the int maximum) are refused.
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ReadInteger(text), value) << '"' << text << '"';
}

} // namespace
