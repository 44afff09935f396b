// The share of a file's records done, in percent, as the host receives it.
#pragma once

#include <cstddef>
#include <cstdint>

// 100 * done / count in single precision, the product formed as an integer
// first. The product is 64 bits wide, so files of any size get the value
// that smaller files get from a 32-bit product.
inline float ProgressPercent(std::size_t done, std::size_t count)
{
    const std::uint64_t product = static_cast<std::uint64_t>(done) * 100u;
    return static_cast<float>(product) / static_cast<float>(count);
}
