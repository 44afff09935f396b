// The suite runs with the ANSI code page of the plug-in's users: under any
// other, the conversion tests would prove nothing about them.
#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(CodePage, IsCyrillicForTheProcessAndTheThread)
{
    EXPECT_EQ(GetACP(), 1251u);

    // CP_THREAD_ACP, with which lines are converted, is the thread locale's.
    wchar_t threadCodePage[8] = {};
    ASSERT_GT(GetLocaleInfoW(GetThreadLocale(), LOCALE_IDEFAULTANSICODEPAGE, threadCodePage, 8), 0);
    EXPECT_STREQ(threadCodePage, L"1251");
}

} // namespace
