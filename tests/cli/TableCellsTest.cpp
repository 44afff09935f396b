// The table's numbers: lengths exactly as printf's %.3f writes them, whatever
// the double, and angles in degrees, minutes and seconds rounded once to a
// tenth of a second; each with the characters it takes on a line.
#include "host/cli/formats/TableCells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

struct CellText {
    std::string text;
    std::size_t width;
};

CellText TextOf(Column column, const Cell& cell)
{
    CellText result;
    result.width = AppendTableCellText(result.text, column, cell);
    return result;
}

std::string Printf3(double value)
{
    char text[400];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// Whole millimetres, halves of a millimetre, the doubles either side of
// them, sums that are not what they seem, and lengths too large for a count
// of millimetres.
std::vector<double> Lengths()
{
    std::vector<double> lengths = {0.0,    -0.0,       0.0005,         -0.0005, 0.0004999, -0.0004, 2.675, -2.675,
                                   0.1 + 0.2, 1.0005, 999999999.9995, 1e12 - 0.001, 1e12,   -1e12,  1e15 + 0.5,
                                   1e300, 5e-324, std::nextafter(0.0005, 0.0)};
    std::mt19937_64 random(7);
    std::uniform_int_distribution<long long> millimetres(-1'000'000'000'000'000, 1'000'000'000'000'000);
    for (int i = 0; i < 20000; ++i) {
        const long long count = millimetres(random) >> (i % 40);
        for (const double metres : {count / 1000.0, (count + 0.5) / 1000.0}) {
            lengths.push_back(metres);
            lengths.push_back(std::nextafter(metres, 0.0));
            lengths.push_back(std::nextafter(metres, metres < 0 ? -1e300 : 1e300));
        }
    }
    return lengths;
}

TEST(TableCells, LengthsAreWrittenAsPrintfWritesThem)
{
    for (const double metres : Lengths()) {
        const CellText cell = TextOf(Column::Distance, metres);
        ASSERT_EQ(cell.text, Printf3(metres)) << std::hexfloat << metres;
        ASSERT_EQ(cell.width, cell.text.size());
    }
}

TEST(TableCells, AnglesAreRoundedOnceToATenthOfASecond)
{
    struct Case {
        double degrees;
        const char* text;
    };
    const Case cases[] = {
        {45.27, "45°16'12.0\""},
        {215.50416666666666, "215°30'15.0\""},
        {0.9999888888888889, "1°00'00.0\""}, // 59.96" carries into the degree
        {-0.9999888888888889, "-1°00'00.0\""},
        {359.99999, "360°00'00.0\""},
        {1.0 / 72000, "0°00'00.1\""},      // half a tenth of a second rounds up
        {-0.00000001, "0°00'00.0\""},      // no sign on a value that rounds to nothing
        {1e12, "1000000000000°00'00.0\""}, // the largest shown in degrees
        {2e12, "2000000000000.000"},       // beyond it, as a number
    };
    for (const Case& c : cases) {
        const CellText cell = TextOf(Column::HorizontalAngle, c.degrees);
        EXPECT_EQ(cell.text, c.text) << c.degrees;
        EXPECT_EQ(cell.width, std::string(c.text).size() - (cell.text.find("°") == std::string::npos ? 0 : 1));
    }
}

// Letters of one to four bytes of UTF-8, and escapes, which are ASCII.
TEST(TableCells, TextIsMeasuredInCharacters)
{
    struct Case {
        std::wstring_view name;
        const char* text;
        std::size_t width;
    };
    const Case cases[] = {
        {L"Ст.Юг-12", "Ст.Юг-12", 8},
        {L"№5\U0001F600", "№5\U0001F600", 3},
        {L"A\x01\x85Б", "A\\x01\\u0085Б", 12},
    };
    for (const Case& c : cases) {
        const CellText name = TextOf(Column::Name, c.name);
        EXPECT_EQ(name.text, c.text);
        EXPECT_EQ(name.width, c.width) << c.text;
    }
    EXPECT_EQ(TextOf(Column::Record, 120345).text, "120345");
    EXPECT_EQ(TextOf(Column::AngleMode, true).width, 3u);
    EXPECT_EQ(TextOf(Column::Code, Cell()).text, "");
}

} // namespace
