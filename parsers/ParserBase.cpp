#include "parsers/ParserBase.h"

#include "resources/Instruments.h"

#include <algorithm>

using DeviceType::kFewestWords;
using DeviceType::kShortestTypeWord;
using DeviceType::kWordLength;

static_assert(kWordLength <= CDistanceConverter::kShortWord, "a word is converted where it lies");

CParserBase::CParserBase(Plugin::IImportTarget* target)
    : m_target(target),
      m_provider(Plugin::CRefPtr<Plugin::IConverterProvider>::Adopt(target->GetConverterProvider())),
      m_dmsConverter(new CAngleDMSConverter(m_provider.Get())),
      m_gonConverter(new CAngleGonDXXConverter(nullptr, 0)), // no host converter until selected
      m_angleConverter(m_dmsConverter.Get()),
      m_distanceConverter(new CDistanceConverter(m_provider.Get()))
{
}

// The host sees a new converter asked for, then the one in use released, as
// if a new object replaced it; the plug-in's own objects are reused.
void CParserBase::SelectAngleConverter(wchar_t unit, const std::array<int, 3>& formatCodes)
{
    if (unit < L'0' || unit > L'2')
        return;
    const int formatCode = formatCodes[static_cast<std::size_t>(unit - L'0')];
    AngleConverter* selected = m_gonConverter.Get();
    if (formatCode == CAngleDMSConverter::kFormatCode)
        selected = m_dmsConverter.Get();
    selected->Renew(AskAngleConverter(m_provider.Get(), formatCode));
    if (selected != m_angleConverter) {
        m_angleConverter->ReleaseHostConverter();
        m_angleConverter = selected;
    }
}

bool CParserBase::AngleMode(std::wstring_view variants, wchar_t modeOn) const
{
    // A plain loop: two characters do not pay for a call of wmemchr.
    return std::ranges::find(variants, TypeCharacter(1)) != variants.end() && TypeCharacter(3) == modeOn;
}

// Cuts the record into its whole 12-character words, each trimmed of white
// space; characters after the last whole word are not read. Each field is
// written into a slot of one buffer that keeps its capacity from record to
// record, at the same places, and a zero after its word ends the word for the
// host.
template <class Characters>
void CParserBase::SplitIntoWords(std::basic_string_view<typename Characters::Character> record,
                                 const Characters& characters)
{
    constexpr std::size_t kSlot = kWordLength + 1;
    const std::size_t count = record.size() / kWordLength;
    m_wordText.resize(count * kSlot + kBlock);
    m_words.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        wchar_t* slot = m_wordText.data() + i * kSlot;
        const auto [first, last] = characters.Cut(record.data() + i * kWordLength, slot);
        slot[last] = L'\0';
        m_words[i] = {slot + first, last - first};
    }
}

bool CParserBase::ReadWords(std::wstring_view record)
{
    SplitIntoWords(record, CWideCharacters(m_whiteSpace));
    return CanDispatch();
}

bool CParserBase::ReadWords(std::string_view bytes, const Platform::ByteTable& table)
{
    if (!m_byteCharacters || !m_byteCharacters->Reads(table))
        m_byteCharacters.emplace(m_whiteSpace, table);
    SplitIntoWords(bytes, *m_byteCharacters);
    return CanDispatch();
}

bool CParserBase::CanDispatch() const
{
    return m_words.size() >= kFewestWords && m_words[0].size() >= kShortestTypeWord;
}

std::optional<double> CParserBase::ConvertAngle(const CRecordWord& word) const
{
    double value = 0.0;
    if (!m_angleConverter->ConvertWord(word.Text(), &value))
        return std::nullopt;
    return value;
}

std::optional<double> CParserBase::ConvertDistance(const CRecordWord& word) const
{
    double value = 0.0;
    if (!m_distanceConverter->ConvertWord(word.Text(), &value))
        return std::nullopt;
    return value;
}

template <class Converter>
void CParserBase::ConvertAndSet(Converter& converter, const CRecordWord& word, Setter setter)
{
    if (!word.IsPresent())
        return;
    double value = 0.0;
    if (converter.ConvertWord(word.Text(), &value))
        (m_target->*setter)(value);
}

void CParserBase::SetText(std::size_t k, TextSetter setter)
{
    if (const CRecordWord word = WordAt(k); word.HasText())
        (m_target->*setter)(word.TerminatedText());
}

void CParserBase::SetDistanceValue(std::size_t k, Setter setter)
{
    ConvertAndSet(*m_distanceConverter, WordAt(k), setter);
}

void CParserBase::SetDistanceValueOrZero(std::size_t k, Setter setter)
{
    // With the room after it that the converter may read.
    static constexpr wchar_t kZero[1 + kBlock] = L"0";
    const CRecordWord word = WordAt(k);
    ConvertAndSet(*m_distanceConverter, word.IsBlank() ? CRecordWord({kZero, 1}) : word, setter);
}

void CParserBase::SetAngleValue(std::size_t k, Setter setter)
{
    ConvertAndSet(*m_angleConverter, WordAt(k), setter);
}
