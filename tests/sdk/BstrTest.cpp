// BSTRs laid out as Windows lays them out: a 32-bit byte length in front of
// the characters, which end with a zero character.
#include "sdk/Bstr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

TEST(Bstr, HasWindowsLayout)
{
    const wchar_t* const texts[] = {L"", L"3TA5, 4TA5", L"Тип прибора"};
    for (const wchar_t* text : texts) {
        const BSTR copy = SysAllocString(text);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, text);
        const std::size_t length = std::wcslen(text);
        std::uint32_t prefix = 0;
        std::memcpy(&prefix, reinterpret_cast<const unsigned char*>(copy) - sizeof prefix, sizeof prefix);
        EXPECT_EQ(prefix, length * sizeof(wchar_t));
        EXPECT_EQ(SysStringLen(copy), length);
        EXPECT_EQ(std::wmemcmp(copy, text, length + 1), 0); // with the terminating zero
        SysFreeString(copy);
    }
}

TEST(Bstr, NullIsNoText)
{
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
}

} // namespace
