// An owning pointer to a reference-counted object: the one way a reference is
// held, by the convention of sdk/RefCounted.h.
#pragma once

#include <utility>

namespace Plugin {

template <class T>
class CRefPtr {
public:
    CRefPtr() = default;

    // Takes a new reference on p: for objects the plug-in creates, whose
    // first owner takes the first reference.
    explicit CRefPtr(T* p) : m_p(p)
    {
        if (m_p)
            m_p->AddRef();
    }

    // Takes over the reference p already carries: for objects a host
    // operation returns.
    static CRefPtr Adopt(T* p)
    {
        CRefPtr result;
        result.m_p = p;
        return result;
    }

    CRefPtr(const CRefPtr& other) : CRefPtr(other.m_p) {}
    CRefPtr(CRefPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}

    // Stores the new reference before the old one is released, so that an
    // object reachable only through the old reference outlives the switch.
    CRefPtr& operator=(CRefPtr other) noexcept
    {
        T* old = std::exchange(m_p, std::exchange(other.m_p, nullptr));
        if (old)
            old->Release();
        return *this;
    }

    ~CRefPtr()
    {
        if (m_p)
            m_p->Release();
    }

    // Gives up the reference without releasing it: the receiver releases it.
    [[nodiscard]] T* Detach() noexcept { return std::exchange(m_p, nullptr); }

    // Releases the reference held; with p, first takes a new reference on p
    // as the constructor does (stored before the old one is released).
    void Reset(T* p = nullptr) { *this = CRefPtr(p); }

    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

} // namespace Plugin
