/*
 * Replaces every global operator new and delete form with malloc and free plus a live-block count,
 * and while armed makes one chosen large allocation throw std::bad_alloc. FailNthLarge resets the
 * counters and arms the failure; the nothrow forms turn any bad_alloc into null.
 */
#include "tests/oom/FailingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_armed = false;
std::atomic<bool> g_failed = false;
std::atomic<std::size_t> g_minimumSize = 0;
std::atomic<int> g_failAt = 0;
std::atomic<int> g_largeSeen = 0;
std::atomic<std::int64_t> g_live = 0;

void* Allocate(std::size_t size)
{
    // Only allocations of at least g_minimumSize advance g_largeSeen. With nth 2, smaller ones
    // pass, the first large one succeeds and the second throws; later ones pass again because the
    // count has gone beyond nth.
    if (g_armed && size >= g_minimumSize && ++g_largeSeen == g_failAt) {
        g_failed = true;
        throw std::bad_alloc();
    }
    // Size 0 becomes 1 so that a null from malloc for zero bytes is not taken for a failure.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    // The block is counted only after it succeeds, so a thrown allocation leaves g_live unchanged.
    ++g_live;
    return block;
}

void* AllocateOrNull(std::size_t size) noexcept
{
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void Free(void* block) noexcept
{
    if (!block)
        return;
    --g_live;
    std::free(block);
}

} // namespace

namespace FailingAllocator {

void FailNthLarge(std::size_t minimumSize, int nth)
{
    g_minimumSize = minimumSize;
    g_failAt = nth;
    g_largeSeen = 0;
    g_failed = false;
    g_armed = true;
}

void Disarm()
{
    g_armed = false;
}

bool Failed()
{
    return g_failed;
}

std::int64_t LiveBlocks()
{
    return g_live;
}

} // namespace FailingAllocator

void* operator new(std::size_t size)
{
    return Allocate(size);
}

void* operator new[](std::size_t size)
{
    return Allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return AllocateOrNull(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return AllocateOrNull(size);
}

void operator delete(void* block) noexcept
{
    Free(block);
}

void operator delete[](void* block) noexcept
{
    Free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    Free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    Free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    Free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    Free(block);
}
