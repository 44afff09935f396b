// The frame of the plug-in's converters: each wraps one host converter,
// rewrites a word's text into the form that host converter reads and hands it
// on. The number always comes from the host.
#pragma once

#include "sdk/RefCounted.h"
#include "sdk/RefPtr.h"

#include <string>

template <class I>
class CWrappingConverter : public Plugin::CRefCountedImpl<I, 0> {
public:
    // False for an empty text without asking the host; otherwise the host
    // converter's answer for the rewritten text. A converter whose host gave
    // it no converter answers false.
    bool Convert(const wchar_t* text, double* value) final
    {
        if (!text || *text == L'\0' || !m_hostConverter)
            return false;
        // Room for a word and the characters the rules add, taken once: a
        // converter often lives for one record only.
        m_text.reserve(kTypicalLength);
        m_text.assign(text);
        Rewrite(m_text);
        return m_hostConverter->Convert(m_text.c_str(), value);
    }

protected:
    // Takes over the reference the host handed out with hostConverter.
    explicit CWrappingConverter(I* hostConverter)
        : m_hostConverter(Plugin::CRefPtr<I>::Adopt(hostConverter))
    {
    }

private:
    static constexpr std::size_t kTypicalLength = 16;

    virtual void Rewrite(std::wstring& text) const = 0;

    Plugin::CRefPtr<I> m_hostConverter;
    std::wstring m_text; // reused from word to word
};
