// The frame of the plug-in's converters: each wraps one host converter,
// rewrites a word's text into the form that host converter reads and hands it
// on. The number always comes from the host.
#pragma once

#include "converters/TextRewriting.h"
#include "sdk/Converters.h"
#include "sdk/RefCounted.h"
#include "sdk/RefPtr.h"

#include <array>
#include <string>
#include <string_view>

// The provider's angle converter of formatCode, carrying the reference the
// provider hands out with it; none without a provider.
inline Plugin::IAngleConverter* AskAngleConverter(Plugin::IConverterProvider* provider, int formatCode)
{
    return provider ? provider->GetAngleConverter(formatCode) : nullptr;
}

template <class I>
class CWrappingConverter : public Plugin::CRefCountedImpl<I, 0> {
public:
    // The longest word copied into the converter's own room; the parser's
    // words are at most 12 characters.
    static constexpr std::size_t kShortWord = 16;

    // False for an empty text without asking the host; otherwise the host
    // converter's answer for the rewritten text. A converter whose host gave
    // it no converter answers false.
    bool Convert(const wchar_t* text, double* value) final
    {
        if (!text || *text == L'\0' || !m_hostConverter)
            return false;
        const std::size_t length = CopyShortWord(text);
        if (length <= kShortWord)
            return HandOn({m_word.data(), length}, m_text.data(), value);
        return HandOnLong(text, value);
    }

    // The same answer for a word of at most kShortWord characters that kBlock
    // characters may be read after, as in the parser's slots: the word is
    // rewritten where it lies, with no copy and no search for its end.
    bool ConvertWord(std::wstring_view word, double* value)
    {
        if (word.empty() || !m_hostConverter)
            return false;
        return HandOn(word, m_text.data(), value);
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
    // Copies text into m_word while looking for its end, up to kShortWord
    // characters: its length, or kShortWord + 1 for a longer text. One plain
    // loop costs a word less than wcslen and a copy.
    std::size_t CopyShortWord(const wchar_t* text)
    {
        std::size_t length = 0;
        for (; length <= kShortWord && text[length] != L'\0'; ++length)
            m_word[length] = text[length];
        return length;
    }

    // A longer text gets room of its own, with the block after it the writer reads.
    bool HandOnLong(std::wstring_view text, double* value)
    {
        std::wstring word(text);
        word.append(kBlock, L'\0');
        std::wstring room(RoomFor(text.size()), L'\0');
        return HandOn({word.data(), text.size()}, room.data(), value);
    }

    // Writes word's text for the host into room, ends it and hands it on.
    bool HandOn(std::wstring_view word, wchar_t* room, double* value)
    {
        CTextWriter out(room);
        Rewrite(word, out);
        out.Put(L'\0');
        return m_hostConverter->Convert(room, value);
    }

    virtual void Rewrite(std::wstring_view word, CTextWriter& out) const = 0;

    Plugin::CRefPtr<I> m_hostConverter;
    // A short word and the text it becomes, reused from word to word.
    std::array<wchar_t, kShortWord + 1 + kBlock> m_word{};
    std::array<wchar_t, RoomFor(kShortWord)> m_text{};
};
