// The enumerator the settings page hands over its choices.
#include "sdk/EnumeratorImpl.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

namespace {

TEST(EnumeratorImpl, OverNothingHasNoCurrent)
{
    const std::vector<int> none;
    Plugin::CEnumeratorImpl<std::vector<int>> enumerator(none);
    EXPECT_FALSE(enumerator.HasCurrent());
    enumerator.MoveNext();
    EXPECT_FALSE(enumerator.HasCurrent());
    enumerator.Reset();
    EXPECT_FALSE(enumerator.HasCurrent());
}

TEST(EnumeratorImpl, WalksInOrderAndStaysAtTheEnd)
{
    // A list's iterator would wrap round to its first element if it were
    // advanced past the end.
    const std::list<int> numbers = {10, 20};
    Plugin::CEnumeratorImpl<std::list<int>> enumerator(numbers);
    ASSERT_TRUE(enumerator.HasCurrent());
    EXPECT_EQ(enumerator.Current(), 10);
    enumerator.MoveNext();
    ASSERT_TRUE(enumerator.HasCurrent());
    EXPECT_EQ(enumerator.Current(), 20);
    enumerator.MoveNext();
    EXPECT_FALSE(enumerator.HasCurrent());
    enumerator.MoveNext();
    EXPECT_FALSE(enumerator.HasCurrent());
    enumerator.Reset();
    ASSERT_TRUE(enumerator.HasCurrent());
    EXPECT_EQ(enumerator.Current(), 10);
}

} // namespace
