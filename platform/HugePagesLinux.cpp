#include "platform/HugePages.h"

#include <cstdint>
#include <sys/mman.h>

namespace Platform {
namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;

} // namespace

// Transparent huge pages back only whole, aligned 2 MiB spans of a mapping;
// a heap block that large is a mapping of its own.
void PreferLargePages(void* block, std::size_t bytes)
{
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (begin + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kLargePage - 1);
    if (first < last)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

} // namespace Platform
