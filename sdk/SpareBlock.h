// One memory block kept for the next object of a class that is made and
// destroyed nearly every record, such as a converter: the block of the last
// one to die serves the next, so the heap is not asked each time (Wine's heap
// takes a lock on every allocation and every release).
#pragma once

#include <atomic>
#include <cstddef>
#include <new>

namespace Plugin {

// Any thread may take or give the block.
class CSpareBlock {
public:
    CSpareBlock() = default;
    CSpareBlock(const CSpareBlock&) = delete;
    CSpareBlock& operator=(const CSpareBlock&) = delete;
    ~CSpareBlock() { ::operator delete(m_block.load()); }

    // The kept block, or a new one of bytes; every block a CSpareBlock
    // hands out is of one class, so of one size.
    void* Take(std::size_t bytes)
    {
        void* block = m_block.exchange(nullptr);
        return block ? block : ::operator new(bytes);
    }

    void Give(void* block) noexcept
    {
        void* none = nullptr;
        if (!m_block.compare_exchange_strong(none, block))
            ::operator delete(block);
    }

private:
    std::atomic<void*> m_block = nullptr;
};

} // namespace Plugin
