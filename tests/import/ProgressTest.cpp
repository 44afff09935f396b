// The progress value after each record: 100 * done / count in single
// precision, the product formed as an integer.
#include "import/Progress.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The value as a 32-bit product gives it, for files small enough for one.
float ProgressOf32BitProduct(std::int32_t done, std::int32_t count)
{
    return static_cast<float>(100 * done) / static_cast<float>(count);
}

TEST(Progress, ThreeRecordsGiveTheSinglePrecisionThirds)
{
    EXPECT_EQ(ProgressPercent(1, 3), 33.333332f);
    EXPECT_EQ(ProgressPercent(2, 3), 66.666664f);
    EXPECT_EQ(ProgressPercent(3, 3), 100.0f);
}

TEST(Progress, EqualsThe32BitProductWhereThatFits)
{
    for (std::int32_t count = 1; count <= 300; ++count)
        for (std::int32_t done = 1; done <= count; ++done)
            ASSERT_EQ(ProgressPercent(done, count), ProgressOf32BitProduct(done, count)) << done << " of " << count;
    // The largest count whose product still fits in 32 bits.
    constexpr std::int32_t kLargest = 21'474'836;
    for (std::int32_t done : {1, 12'345'678, kLargest - 1, kLargest})
        EXPECT_EQ(ProgressPercent(done, kLargest), ProgressOf32BitProduct(done, kLargest)) << done;
}

TEST(Progress, StaysRightPastThe32BitProduct)
{
    const std::uint64_t counts[] = {21'474'837, 30'000'000, 1'000'000'007, 5'000'000'000};
    for (std::uint64_t count : counts) {
        EXPECT_EQ(ProgressPercent(count, count), 100.0f) << count;
        for (std::uint64_t done : {count / 3, count / 2, count - 1, std::uint64_t{21'474'837}}) {
            const double exact = 100.0 * static_cast<double>(done) / static_cast<double>(count);
            EXPECT_NEAR(ProgressPercent(done, count), exact, exact * 1e-6) << done << " of " << count;
        }
    }
}

} // namespace
