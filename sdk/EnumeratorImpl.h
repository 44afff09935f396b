// IEnumerator over a container it does not own; used as a stack object that
// lives only during the call it is handed to.
#pragma once

#include "sdk/Enumerator.h"

namespace Plugin {

template <class Container>
class CEnumeratorImpl : public IEnumerator<typename Container::value_type> {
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

    typename Container::value_type Current() override { return *m_current; }

    void Reset() override { m_current = m_container->begin(); }

private:
    typename Container::const_iterator m_current;
    const Container* m_container;
};

} // namespace Plugin
