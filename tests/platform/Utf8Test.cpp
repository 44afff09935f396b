// File names and console texts in UTF-8: every byte string survives the trip
// to wide text and back.
#include "platform/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, ConvertsCharactersOfEveryLength)
{
    struct Case {
        std::wstring wide;
        std::string utf8;
    };
    const Case cases[] = {
        {L"", ""},
        {L"data.txt", "data.txt"},
        {L"Пункт №1", "\xD0\x9F\xD1\x83\xD0\xBD\xD0\xBA\xD1\x82 \xE2\x84\x96" "1"},
        {L"\u00E9\u20AC\U0001F600", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Platform::ToUtf8(c.wide), c.utf8);
        EXPECT_EQ(Platform::FromUtf8(c.utf8), c.wide);
    }
}

TEST(Utf8, CarriesInvalidBytesThroughTheRoundTrip)
{
    const std::string invalid[] = {
        "\xFF",
        "a\x80z",
        "\xC0\x80",         // an overlong zero
        "\xE2\x82",         // a sequence cut short
        "\xED\xA0\x80",     // a surrogate
        "\xF4\x90\x80\x80", // past U+10FFFF
        "\xD0\x9F\xC8\xE2", // valid, then code page 1251 bytes
    };
    for (const std::string& bytes : invalid)
        EXPECT_EQ(Platform::ToUtf8(Platform::FromUtf8(bytes)), bytes) << testing::PrintToString(bytes);
    EXPECT_EQ(Platform::FromUtf8("\xFF\xC0\x80"), L"\xDCFF\xDCC0\xDC80");
    EXPECT_EQ(Platform::FromUtf8("\xD0\x9F\xC8\xE2"), L"П\xDCC8\xDCE2");
}

} // namespace
