// A spare block serves the next object in place of a new one, keeps one block
// at most and frees the rest (the sanitizer build checks that none leaks).
#include "sdk/SpareBlock.h"

#include <gtest/gtest.h>

namespace {

TEST(SpareBlock, ServesTheLastBlockGivenThenNewOnes)
{
    Plugin::CSpareBlock spare;
    void* first = spare.Take(32);
    void* second = spare.Take(32);
    ASSERT_NE(first, second);
    spare.Give(first);
    spare.Give(second); // the spare is taken: freed
    EXPECT_EQ(spare.Take(32), first);
    void* fresh = spare.Take(32);
    EXPECT_NE(fresh, first);
    spare.Give(fresh); // kept until the spare dies
    ::operator delete(first);
}

} // namespace
