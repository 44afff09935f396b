// The global allocation functions of the out-of-memory test program: malloc
// and free underneath, a count of the blocks alive, and, once armed, one
// chosen large allocation that fails with std::bad_alloc.
#pragma once

#include <cstddef>
#include <cstdint>

namespace FailingAllocator {

// From now on the nth allocation (counted from 1) of at least minimumSize
// bytes fails; the others succeed.
void FailNthLarge(std::size_t minimumSize, int nth);
void Disarm();
// Whether the armed allocation came and failed.
bool Failed();
// Blocks allocated through operator new and not deleted yet.
std::int64_t LiveBlocks();

} // namespace FailingAllocator
