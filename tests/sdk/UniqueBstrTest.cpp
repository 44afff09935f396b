// The BSTR owner: what each way of taking and giving up a text leaves behind.
// Frees that are missed or repeated show under the sanitizers.
#include "sdk/UniqueBstr.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Plugin::CUniqueBstr;

TEST(UniqueBstr, DetachHandsTheTextOverAndLeavesNothingToFree)
{
    auto owner = CUniqueBstr::Adopt(SysAllocString(L"3TA5"));
    const BSTR held = owner.Get();
    ASSERT_NE(held, nullptr);

    const BSTR handedOver = owner.Detach();

    EXPECT_EQ(handedOver, held);
    EXPECT_FALSE(owner);
    EXPECT_EQ(owner.Get(), nullptr);
    EXPECT_EQ(CUniqueBstr::Adopt(handedOver).Text(), L"3TA5"); // the receiver's to free
}

TEST(UniqueBstr, ResetAndMoveFreeWhatWasHeldAndKeepWhatIsGiven)
{
    auto owner = CUniqueBstr::Adopt(SysAllocString(L"old"));
    const BSTR replacement = SysAllocString(L"new");
    owner.Reset(replacement);
    EXPECT_EQ(owner.Get(), replacement);

    CUniqueBstr target = CUniqueBstr::Adopt(SysAllocString(L"overwritten"));
    target = std::move(owner);
    EXPECT_EQ(target.Get(), replacement);
    EXPECT_FALSE(owner); // NOLINT(bugprone-use-after-move): a moved-from owner is empty

    target.Reset();
    EXPECT_FALSE(target);
    EXPECT_EQ(target.Text(), L"");
}

TEST(UniqueBstr, TextIsWhatTheLengthPrefixCoversZerosIncluded)
{
    auto owner = CUniqueBstr::Adopt(SysAllocString(L"ab-cd"));
    owner.Get()[2] = L'\0';
    EXPECT_EQ(owner.Text(), std::wstring(L"ab\0cd", 5));
}

} // namespace
