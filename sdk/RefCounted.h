// Reference counting across the host boundary.
//
// Convention: an object created by the plug-in starts with count 0 and its
// first owner takes a reference with AddRef. An object returned by a host
// operation carries one reference for the caller, which keeps it without
// AddRef and calls Release once when done. Replacing a stored reference
// stores the new one first, then releases the old one (see CRefPtr).
#pragma once

#include <atomic>
#include <cstdint>

namespace Plugin {

class IRefCounted {
public:
    // Takes one more reference; from any thread where the count is
    // interlocked (see CRefCountedBase), else from the object's one thread.
    virtual void AddRef() = 0;
    // Drops one reference; true exactly when this call destroyed the object.
    virtual bool Release() = 0;

protected:
    // Objects die only through Release, never through an interface pointer.
    ~IRefCounted() = default;
};

namespace Detail {

// The count of a reference-counted object: plain (N = 0) for objects counted
// on one thread, interlocked (N = 1) for objects any thread may count.
template <int N>
class CRefCountedBase;

template <>
class CRefCountedBase<0> {
protected:
    std::int32_t Increment() { return ++m_refCount; }
    std::int32_t Decrement() { return --m_refCount; }

    std::int32_t m_refCount = 0;
};

template <>
class CRefCountedBase<1> {
protected:
    std::int32_t Increment() { return m_refCount.fetch_add(1) + 1; }
    std::int32_t Decrement() { return m_refCount.fetch_add(-1) - 1; }

    std::atomic<std::int32_t> m_refCount = 0;
};

} // namespace Detail

// Implements AddRef and Release of interface I (whose chain begins with
// IRefCounted) and adds the virtual destructor, which follows all of I's
// operations in the virtual table. I's own operations stay abstract.
template <class I, int N>
class CRefCountedImpl : public I, public Detail::CRefCountedBase<N> {
public:
    void AddRef() override { this->Increment(); }

    // Destroys the object when the count reaches 0; a count that goes below
    // 0 destroys nothing.
    bool Release() override
    {
        if (this->Decrement() != 0)
            return false;
        delete this;
        return true;
    }

    virtual ~CRefCountedImpl() = default;
};

} // namespace Plugin
