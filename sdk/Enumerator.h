// A forward enumerator handed across the boundary: not reference counted,
// valid only during the call it is passed to, and called on that call's
// thread.
#pragma once

namespace Plugin {

template <class T>
class IEnumerator {
public:
    // Whether an element is current: false past the last one.
    virtual bool HasCurrent() = 0;
    // Advances by one; at the end nothing happens.
    virtual void MoveNext() = 0;
    // The current element, owned by the enumerator's container; call only
    // while HasCurrent is true.
    virtual T Current() = 0;
    // Back to the first element.
    virtual void Reset() = 0;

protected:
    ~IEnumerator() = default;
};

} // namespace Plugin
