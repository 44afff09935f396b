// Trimming by the global locale's classification: the ASCII range from the
// table taken at creation, every other character asked of the locale.
#include "parsers/WhiteSpace.h"

#include <gtest/gtest.h>

namespace {

// Makes a locale global for the test and restores the previous one.
class CGlobalLocale {
public:
    explicit CGlobalLocale(const char* name) : m_previous(std::locale::global(std::locale(name))) {}
    ~CGlobalLocale() { std::locale::global(m_previous); }

private:
    std::locale m_previous;
};

TEST(WhiteSpace, TrimsWhatTheGlobalLocaleCountsAsSpace)
{
    const struct {
        const char* locale;
        std::wstring_view text;
        std::wstring_view trimmed;
    } cases[] = {
        {"C", L" \t\n\v\f\rСТ 1\r\f\v\n\t ", L"СТ 1"},
        {"C", L"\x1C" L"ST1\x1F", L"\x1C" L"ST1\x1F"},
        {"C", L"\u3000ST1\u2000", L"\u3000ST1\u2000"},
        {"C.UTF-8", L"\u3000 ST\u3000 1\u2000\t", L"ST\u3000 1"},
        {"C.UTF-8", L"\u00A0ST1\u00A0", L"\u00A0ST1\u00A0"},
        {"C.UTF-8", L" \u3000 ", L""},
        {"C", L"", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const CGlobalLocale global(c.locale);
        const CWhiteSpace whiteSpace;
        EXPECT_EQ(whiteSpace.Trim(c.text), c.trimmed);
    }
}

// The locale is taken when the classification is made, as a parser takes it
// for its file.
TEST(WhiteSpace, KeepsTheLocaleOfItsCreation)
{
    const CWhiteSpace classic;
    const CGlobalLocale global("C.UTF-8");
    EXPECT_EQ(classic.Trim(L"\u3000ST1"), L"\u3000ST1");
}

} // namespace
