// Texts in the trace are JSON strings in valid UTF-8, the same bytes whether wide
// text is UTF-32 (Linux) or UTF-16 (Windows).
#include "host/recording/TraceFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonString, EscapesAndEncodesEveryCharacterOnce)
{
    const struct {
        std::wstring_view text;
        std::string json;
    } cases[] = {
        {L"", R"("")"},
        {L"C:\\data\\\"1\".txt", R"("C:\\data\\\"1\".txt")"},
        {L"\t\r\n\b\f\x01\x1F", R"("\t\r\n\b\f\u0001\u001f")"},
        {L"Станция №1", "\"Станция №1\""},
        {L"\U0001F600\U00010080", "\"\xF0\x9F\x98\x80\xF0\x90\x82\x80\""}, // the second's low half is U+DC80
        // A byte of a file name that was not UTF-8 as its documented escape; any
        // other lone surrogate as its own: the output stays valid UTF-8.
        {L"a\xDCFFz\xDC80", R"("a\udcffz\udc80")"},
        {L"\xD800", R"("\ud800")"},
    };
    for (const auto& c : cases) {
        std::string json;
        AppendJsonString(json, c.text);
        EXPECT_EQ(json, c.json) << testing::PrintToString(c.json);
    }
}

} // namespace
