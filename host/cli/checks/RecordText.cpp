#include "host/cli/checks/RecordText.h"

#include "resources/Instruments.h"

#include <algorithm>

using DeviceType::kWordLength;

CRecordText::CRecordText() : m_byteTable(Platform::AnsiByteTable())
{
    if (m_byteTable)
        for (std::size_t byte = 0; byte < m_byteIsWhiteSpace.size(); ++byte)
            m_byteIsWhiteSpace[byte] = m_whiteSpace((*m_byteTable)[byte]);
}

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
    return LengthBeforeTrailing(line, [this](char byte) { return IsWhiteSpace(byte); });
}

std::optional<std::wstring> CRecordText::Word(std::string_view record, std::size_t k) const
{
    return WordOf(Widen(record), k, m_whiteSpace);
}

// Read for every record, so with a single-byte code page the bytes are
// classified where they lie, without a wide copy of the record.
std::optional<RecordType> CRecordText::Type(std::string_view record) const
{
    if (!m_byteTable)
        return TypeOf(Widen(record));
    const auto character = [this](char byte) { return (*m_byteTable)[static_cast<unsigned char>(byte)]; };
    if (record.size() < DeviceType::kFewestWords * kWordLength)
        return std::nullopt;
    const std::string_view typeWord = record.substr(0, kWordLength);
    // A word stands at the right of its columns, so a type word of four
    // digits has eight blanks in front: passed in one comparison.
    constexpr std::string_view kEightBlanks = "        ";
    std::size_t begin = typeWord.starts_with(kEightBlanks) ? kEightBlanks.size() : 0;
    while (begin < typeWord.size() && IsWhiteSpace(typeWord[begin]))
        ++begin;
    const std::size_t end = LengthBeforeTrailing(typeWord, [this](char byte) { return IsWhiteSpace(byte); });
    if (end < begin + DeviceType::kShortestTypeWord)
        return std::nullopt;
    return RecordType{character(typeWord[begin]), character(typeWord[begin + 1])};
}

std::optional<RecordType> CRecordText::TypeOf(std::wstring_view text) const
{
    const std::optional<std::wstring> typeWord = WordOf(text, 0, m_whiteSpace);
    if (!typeWord || typeWord->size() < DeviceType::kShortestTypeWord
        || text.size() < DeviceType::kFewestWords * kWordLength)
        return std::nullopt;
    return RecordType{(*typeWord)[0], (*typeWord)[1]};
}
