// The reference-counting templates: counts, destruction exactly at 0, and
// the owning pointer's order of storing and releasing.
#include "sdk/RefCounted.h"
#include "sdk/RefPtr.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace {

// Reports its destruction, and what a hook sees at that moment.
template <int N>
class CProbe : public Plugin::CRefCountedImpl<Plugin::IRefCounted, N> {
public:
    explicit CProbe(int& destroyed) : m_destroyed(destroyed) {}
    ~CProbe() override
    {
        ++m_destroyed;
        if (m_onDestroy)
            m_onDestroy();
    }

    std::function<void()> m_onDestroy;

private:
    int& m_destroyed;
};

template <class Counter>
class RefCounting : public testing::Test {};

using Counters = testing::Types<CProbe<0>, CProbe<1>>;
TYPED_TEST_SUITE(RefCounting, Counters);

TYPED_TEST(RefCounting, AFreshObjectDiesWithTheReleaseOfItsFirstReference)
{
    int destroyed = 0;
    auto* object = new TypeParam(destroyed);
    object->AddRef();
    EXPECT_TRUE(object->Release());
    EXPECT_EQ(destroyed, 1);
}

TYPED_TEST(RefCounting, ReleaseDestroysOnlyAtCountZero)
{
    int destroyed = 0;
    auto* object = new TypeParam(destroyed);
    object->AddRef();
    object->AddRef();
    EXPECT_FALSE(object->Release());
    EXPECT_EQ(destroyed, 0);
    object->AddRef();
    EXPECT_FALSE(object->Release());
    EXPECT_TRUE(object->Release());
    EXPECT_EQ(destroyed, 1);
}

TEST(RefCounting, TheInterlockedCountHoldsUnderThreads)
{
    int destroyed = 0;
    auto* object = new CProbe<1>(destroyed);
    object->AddRef();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([object] {
            for (int i = 0; i < 100'000; ++i) {
                object->AddRef();
                object->Release();
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(object->Release());
    EXPECT_EQ(destroyed, 1);
}

TEST(RefPtr, TakesAReferenceOrAdoptsTheOneGiven)
{
    int destroyed = 0;
    {
        const Plugin::CRefPtr<Plugin::IRefCounted> taken(new CProbe<0>(destroyed)); // count 0 → 1
        Plugin::IRefCounted* returned = new CProbe<0>(destroyed);
        returned->AddRef(); // as a host operation hands it over
        const auto adopted = Plugin::CRefPtr<Plugin::IRefCounted>::Adopt(returned);
        const Plugin::CRefPtr<Plugin::IRefCounted> copy = adopted; // count 2
    }
    EXPECT_EQ(destroyed, 2);
}

using Holder = Plugin::CRefPtr<Plugin::IRefCounted>;

// Replaces what holder holds by object, as assignment or Reset does.
using Replace = void (*)(Holder& holder, Plugin::IRefCounted* object);

// A replaced reference is released after the new one is stored, and replacing
// an object by itself keeps it alive.
void ExpectReplacementInOrder(Replace replace)
{
    int destroyed = 0;
    auto* old = new CProbe<0>(destroyed);
    auto* replacement = new CProbe<0>(destroyed);
    Holder holder(old);
    Plugin::IRefCounted* heldWhileOldDies = nullptr;
    old->m_onDestroy = [&] { heldWhileOldDies = holder.Get(); };

    replace(holder, replacement);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(heldWhileOldDies, replacement);

    replace(holder, holder.Get());
    EXPECT_EQ(destroyed, 1);
    replace(holder, nullptr);
    EXPECT_FALSE(holder);
    EXPECT_EQ(destroyed, 2);
}

TEST(RefPtr, StoresTheNewReferenceBeforeReleasingTheOld)
{
    ExpectReplacementInOrder([](Holder& holder, Plugin::IRefCounted* object) { holder = Holder(object); });
    ExpectReplacementInOrder([](Holder& holder, Plugin::IRefCounted* object) { holder.Reset(object); });

    int destroyed = 0;
    Holder holder(new CProbe<0>(destroyed));
    holder = holder; // assigning a holder to itself keeps its object alive
    EXPECT_EQ(destroyed, 0);
}

TEST(RefPtr, DetachGivesUpTheReferenceWithoutReleasingIt)
{
    int destroyed = 0;
    Plugin::CRefPtr<Plugin::IRefCounted> holder(new CProbe<0>(destroyed));

    Plugin::IRefCounted* const handedOver = holder.Detach();

    EXPECT_FALSE(holder);
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(handedOver->Release()); // the receiver's reference is the only one
    EXPECT_EQ(destroyed, 1);
}

} // namespace
