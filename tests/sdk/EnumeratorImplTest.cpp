// The enumerator the settings page hands over its choices.
#include "sdk/EnumeratorImpl.h"
#include "sdk/RefCounted.h"
#include "sdk/RefPtr.h"

#include <gtest/gtest.h>

#include <list>
#include <type_traits>
#include <vector>

namespace {

// An empty vector gives an enumerator whose begin is its end, so HasCurrent must stay false, and
// MoveNext and Reset must not step past the end or read an element.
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
    // A third MoveNext, made while already at the end, must be a no-op, and Reset then returns to
    // the first element.
    enumerator.MoveNext();
    EXPECT_FALSE(enumerator.HasCurrent());
    enumerator.Reset();
    ASSERT_TRUE(enumerator.HasCurrent());
    EXPECT_EQ(enumerator.Current(), 10);
}

// Lives on the test's stack: its count only counts.
struct CCounted final : Plugin::IRefCounted {
    void AddRef() override { ++addRefs; }
    bool Release() override
    {
        ++releases;
        return false;
    }

    int addRefs = 0;
    int releases = 0;
};

TEST(EnumeratorImpl, HandsOutOwnedReferencesAsBarePointersWithoutCounting)
{
    CCounted first;
    CCounted second;
    std::vector<Plugin::CRefPtr<Plugin::IRefCounted>> items;
    // Reserving both slots keeps the vector from reallocating, which could copy or move the
    // holders and change the counts checked below.
    items.reserve(2);
    items.emplace_back(&first);
    items.emplace_back(&second);
    Plugin::CEnumeratorImpl<decltype(items)> enumerator(items);
    // For a container of CRefPtr, Current yields a bare IRefCounted pointer, so handing an element
    // out creates no holder and no new reference.
    static_assert(std::is_same_v<decltype(enumerator.Current()), Plugin::IRefCounted*>);

    EXPECT_EQ(enumerator.Current(), &first);
    enumerator.MoveNext();
    EXPECT_EQ(enumerator.Current(), &second);

    // Each object counts only the single AddRef of its holder in the vector and no Release, so
    // neither Current nor MoveNext touched the counts.
    for (const CCounted* item : {&first, &second}) {
        EXPECT_EQ(item->addRefs, 1); // the container's own
        EXPECT_EQ(item->releases, 0);
    }
}

} // namespace
