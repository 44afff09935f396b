// The frame of the plug-in's converters: each wraps one host converter,
// rewrites a word's text into the form that host converter reads and hands it
// on. The number always comes from the host.
#pragma once

#include "sdk/Converters.h"
#include "sdk/RefCounted.h"
#include "sdk/RefPtr.h"

#include <string>

// The provider's angle converter of formatCode, carrying the reference the
// provider hands out with it; none without a provider.
inline Plugin::IAngleConverter* AskAngleConverter(Plugin::IConverterProvider* provider, int formatCode)
{
    return provider ? provider->GetAngleConverter(formatCode) : nullptr;
}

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
        // Room for a word and the characters the rules add, taken once.
        m_text.reserve(kTypicalLength);
        m_text.assign(text);
        Rewrite(m_text);
        return m_hostConverter->Convert(m_text.c_str(), value);
    }

    // Takes over the reference the host handed out with hostConverter, then
    // releases the host converter held before: the host sees what it sees
    // when a new converter replaces this one, and the plug-in keeps its object.
    void Renew(I* hostConverter) { m_hostConverter = Plugin::CRefPtr<I>::Adopt(hostConverter); }
    // Releases the host converter; Convert answers false until the next Renew.
    void ReleaseHostConverter() { m_hostConverter.Reset(); }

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
