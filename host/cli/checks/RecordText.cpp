#include "host/cli/checks/RecordText.h"

#include "resources/Instruments.h"

#include <algorithm>

using DeviceType::kWordLength;

CRecordText::CRecordText() : m_byteTable(Platform::AnsiByteTable()) {}

std::wstring CRecordText::Widen(std::string_view bytes) const
{
    std::wstring text(bytes.size(), L'\0');
    if (m_byteTable) {
        std::transform(bytes.begin(), bytes.end(), text.begin(),
                       [this](char byte) { return (*m_byteTable)[static_cast<unsigned char>(byte)]; });
        return text;
    }
    const int count = Platform::AnsiToWide(bytes.data(), static_cast<int>(bytes.size()), text.data(),
                                           static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(count, 0)));
    return text;
}

namespace {

// The length of text up to the white space at its end.
template <class Text, class IsWhiteSpace>
std::size_t LengthBeforeTrailing(const Text& text, IsWhiteSpace isWhiteSpace)
{
    std::size_t length = text.size();
    while (length > 0 && isWhiteSpace(text[length - 1]))
        --length;
    return length;
}

// Word k of a record's wide text, trimmed; none when the text has no whole word k.
std::optional<std::wstring> WordOf(std::wstring_view text, std::size_t k, const CWhiteSpace& whiteSpace)
{
    if (text.size() < (k + 1) * kWordLength)
        return std::nullopt;
    return std::wstring(whiteSpace.Trim(text.substr(k * kWordLength, kWordLength)));
}

} // namespace

std::size_t CRecordText::TrimmedLength(std::string_view line) const
{
    if (!m_byteTable)
        return LengthBeforeTrailing(Widen(line), m_whiteSpace);
    return LengthBeforeTrailing(line, [this](char byte) {
        return m_whiteSpace((*m_byteTable)[static_cast<unsigned char>(byte)]);
    });
}

std::optional<std::wstring> CRecordText::Word(std::string_view record, std::size_t k) const
{
    return WordOf(Widen(record), k, m_whiteSpace);
}

std::optional<wchar_t> CRecordText::Type(std::string_view record) const
{
    const std::wstring text = Widen(record);
    const std::optional<std::wstring> typeWord = WordOf(text, 0, m_whiteSpace);
    if (!typeWord || typeWord->size() < DeviceType::kShortestTypeWord
        || text.size() < DeviceType::kFewestWords * kWordLength)
        return std::nullopt;
    return typeWord->front();
}
