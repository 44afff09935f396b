// The text of the latest Convert call, kept for a warning's quote: copied
// whole up to the room it has, at every length, in blocks that overlap.
#include "host/cli/checks/RecordChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring Letters(std::size_t length)
{
    std::wstring text;
    for (std::size_t k = 0; k < length; ++k)
        text += static_cast<wchar_t>(L'A' + k % 26);
    return text;
}

TEST(ConvertedText, KeepsEveryLengthWholeUpToItsRoom)
{
    constexpr std::size_t kRoom = 32;
    CConvertedText kept;
    for (std::size_t length = 0; length <= kRoom + 8; ++length) {
        const std::wstring text = Letters(length);
        kept.Assign(text);
        EXPECT_EQ(kept.View(), text.substr(0, kRoom)) << length << " characters";
    }
    // A shorter text after a longer one leaves nothing of the longer.
    kept.Assign(Letters(3));
    EXPECT_EQ(kept.View(), L"ABC");
}

} // namespace
