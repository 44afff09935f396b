// Trimming by the global locale's classification: the characters up to U+04FF
// from the table taken at creation, every other character asked of the
// locale.
#include "parsers/WhiteSpace.h"

#include "platform/AnsiToWide.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Makes a locale global for the test and restores the previous one.
class CGlobalLocale {
public:
    explicit CGlobalLocale(const std::locale& locale) : m_previous(std::locale::global(locale)) {}
    ~CGlobalLocale() { std::locale::global(m_previous); }

private:
    std::locale m_previous;
};

// A locale that counts more than ASCII as white space, where the platform
// has one.
std::optional<std::locale> Utf8Locale()
{
    try {
        return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

struct TrimCase {
    std::wstring_view text;
    std::wstring_view trimmed;
};

void ExpectTrims(const std::locale& locale, std::initializer_list<TrimCase> cases)
{
    const CGlobalLocale global(locale);
    const CWhiteSpace whiteSpace;
    for (const TrimCase& c : cases)
        EXPECT_EQ(whiteSpace.Trim(c.text), c.trimmed);
}

TEST(WhiteSpace, TrimsTheSixAsciiSpacesOfTheClassicLocale)
{
    ExpectTrims(std::locale::classic(), {
                                            {L" \t\n\v\f\rСТ 1\r\f\v\n\t ", L"СТ 1"},
                                            {L"ЁЖ", L"ЁЖ"},
                                            {L" \t ", L""},
                                            {L"", L""},
                                            {L"        1000", L"1000"},
                                            {L"\t   СТ 1   \n", L"СТ 1"},
                                            {L"\r\v  СТ 1\f   ", L"СТ 1"},
                                            {L"ЁЖ          ", L"ЁЖ"},
                                            {L"Ё          Ж", L"Ё          Ж"},
                                            {L"            ", L""},
                                            {L"     \t      ", L""},
                                        });
}

// Characters beyond ASCII are asked of the locale that was global when the
// classification was made, as a parser takes it for its file.
TEST(WhiteSpace, AsksTheLocaleOfItsCreationBeyondAscii)
{
    const std::optional<std::locale> utf8 = Utf8Locale();
    if (!utf8)
        GTEST_SKIP() << "no C.UTF-8 locale here";
    ExpectTrims(*utf8, {
                           {L"\u3000 ST\u3000 1\u2000\t", L"ST\u3000 1"},
                           {L"\u00A0ST1\u00A0", L"ST1"},
                           {L" \u3000 ", L""},
                           {L"\u3000   ST 1  \u2000 ", L"ST 1"},
                           {L"  \u00A0ST1\u00A0     ", L"ST1"},
                       });

    const CWhiteSpace classic;
    const CGlobalLocale global(*utf8);
    EXPECT_EQ(classic.Trim(L"\u3000ST1"), L"\u3000ST1");
}

// A word of a file has the same ends on every platform: of the characters
// that code page 1251 makes of its 256 bytes, the six ASCII spaces and the
// no-break space of byte 0xA0 are white space, and no other, whichever locale
// is global.
TEST(WhiteSpace, CountsTheSameCharactersOfCodePage1251OnEveryPlatform)
{
    const std::optional<Platform::ByteTable> table = Platform::AnsiByteTable();
    ASSERT_TRUE(table);
    ASSERT_EQ((*table)[0xC0], L'А') << "the ANSI code page is not 1251";
    std::vector<std::locale> locales{std::locale::classic()};
    if (const std::optional<std::locale> utf8 = Utf8Locale())
        locales.push_back(*utf8);
    for (const std::locale& locale : locales) {
        const CGlobalLocale global(locale);
        const CWhiteSpace whiteSpace;
        for (std::size_t byte = 0; byte < table->size(); ++byte) {
            const bool expected = byte == 0x20 || (byte >= 0x09 && byte <= 0x0D) || byte == 0xA0;
            EXPECT_EQ(whiteSpace((*table)[byte]), expected) << "byte " << byte << " in " << locale.name();
        }
    }
    EXPECT_EQ(CWhiteSpace().Trim(L"ST1\u00A0        "), L"ST1");
}

} // namespace
