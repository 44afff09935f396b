// Lines of code page 1251 into wide text: up to the first zero byte, in the
// stack buffer up to 127 bytes and on the heap beyond.
#include "import/LineConverter.h"
#include "tests/support/Records.h"

#include <gtest/gtest.h>

namespace {

// A text of Latin and Cyrillic letters, length characters long.
std::wstring Letters(std::size_t length)
{
    static constexpr std::wstring_view kAlphabet = L"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюяQz0 ";
    std::wstring text;
    for (std::size_t i = 0; i < length; ++i)
        text += kAlphabet[i % kAlphabet.size()];
    return text;
}

TEST(LineConverter, ConvertsLinesOfEveryLengthAroundTheStackBuffer)
{
    // Long and short lines in turn, so that the kept heap buffer is reused
    // for shorter and longer lines alike.
    const std::size_t lengths[] = {0, 1, 126, 127, 128, 129, 1000, 127, 300, 5, 4096};
    CLineConverter converter;
    for (std::size_t length : lengths) {
        const std::wstring text = Letters(length);
        EXPECT_EQ(converter.Convert(ToCp1251(text)), text) << length << " bytes";
    }
}

TEST(LineConverter, CutsTheLineAtItsFirstZeroByte)
{
    const std::string longLine = ToCp1251(Letters(150)) + '\0' + ToCp1251(Letters(60));
    const struct {
        std::string bytes;
        std::wstring text;
    } cases[] = {
        {std::string("ab\0cd", 5), L"ab"},
        {std::string("\0ab", 3), L""},
        {std::string("ab\0", 3), L"ab"},
        {longLine, Letters(150)},
    };
    CLineConverter converter;
    for (const auto& c : cases)
        EXPECT_EQ(converter.Convert(c.bytes), c.text) << c.bytes.size() << " bytes";
}

} // namespace
