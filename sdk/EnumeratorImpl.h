// IEnumerator over a container it does not own; used as a stack object that
// lives only during the call it is handed to.
#pragma once

#include "sdk/Enumerator.h"
#include "sdk/RefPtr.h"

#include <utility>

namespace Plugin {

namespace Detail {

// An element as the enumerator hands it out. An owned reference goes out as
// its bare pointer: the container keeps the reference, and a receiver that
// keeps the object takes one of its own.
template <class V>
V Borrowed(const V& element)
{
    return element;
}

template <class T>
T* Borrowed(const CRefPtr<T>& element)
{
    return element.Get();
}

template <class Container>
using BorrowedElement = decltype(Borrowed(std::declval<const typename Container::value_type&>()));

} // namespace Detail

template <class Container>
class CEnumeratorImpl : public IEnumerator<Detail::BorrowedElement<Container>> {
public:
    explicit CEnumeratorImpl(const Container& container)
        : m_current(container.begin()), m_container(&container)
    {
    }

    bool HasCurrent() override { return m_current != m_container->end(); }

    void MoveNext() override
    {
        if (m_current != m_container->end())
            ++m_current;
    }

    Detail::BorrowedElement<Container> Current() override { return Detail::Borrowed(*m_current); }

    void Reset() override { m_current = m_container->begin(); }

private:
    typename Container::const_iterator m_current;
    const Container* m_container;
};

} // namespace Plugin
