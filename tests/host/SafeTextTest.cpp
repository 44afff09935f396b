// Text from outside shown on a terminal: control characters and broken
// UTF-8 written out visibly, everything else kept as it is.
#include "host/recording/SafeText.h"

#include <gtest/gtest.h>

namespace {

TEST(SafeText, EscapesWhatATerminalWouldActOn)
{
    const std::pair<std::string, std::string> cases[] = {
        {"DeviceType=1", "DeviceType=1"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x1b[B", "\\x1b[B"},
        {"tab\there\r\n", "tab\\x09here\\x0d\\x0a"},
        {"del\x7f", "del\\x7f"},
        {"\xc2\x9b" "31m", "\\u009b31m"},        // U+009B, the one-character CSI
        {"\xff\xc3", "\\xff\\xc3"},              // not UTF-8
        {"Тип прибора \\x1b", "Тип прибора \\x1b"}, // Cyrillic and a backslash kept
        {"𝄞", "𝄞"},
    };
    for (const auto& [text, shown] : cases) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(VisibleText(text), shown);
    }
}

// Wide text, as names and file names come: a file name's byte that was not
// UTF-8 is carried as U+DC80 to U+DCFF and shown as that byte, apart from a
// C1 control character of the same number.
TEST(SafeText, ShowsWideTextByTheSameRules)
{
    EXPECT_EQ(VisibleText(std::wstring_view(L"A\x1b[2J\a \xDC9B\x009B \u041F\t")), "A\\x1b[2J\\x07 \\x9b\\u009b П\\x09");
    EXPECT_FALSE(IsEscaped(U'\t', true));
    EXPECT_TRUE(IsEscaped(U'\t', false));
}

} // namespace
