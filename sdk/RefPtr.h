// An owning pointer to a reference-counted object.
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

    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

} // namespace Plugin
