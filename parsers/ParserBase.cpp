#include "parsers/ParserBase.h"

#include "converters/AngleDMSConverter.h"
#include "converters/AngleGonDXXConverter.h"
#include "converters/DistanceConverter.h"
#include "resources/Instruments.h"

using DeviceType::kFewestWords;
using DeviceType::kShortestTypeWord;
using DeviceType::kWordLength;

CParserBase::CParserBase(Plugin::IImportTarget* target)
    : m_target(target),
      m_provider(Plugin::CRefPtr<Plugin::IConverterProvider>::Adopt(target->GetConverterProvider()))
{
    m_angleConverter = Plugin::CRefPtr<Plugin::IAngleConverter>(new CAngleDMSConverter(m_provider.Get()));
    m_distanceConverter = Plugin::CRefPtr<Plugin::IDistanceConverter>(new CDistanceConverter(m_provider.Get()));
}

void CParserBase::SelectAngleConverter(wchar_t unit, const std::array<int, 3>& formatCodes)
{
    if (unit < L'0' || unit > L'2')
        return;
    const int formatCode = formatCodes[static_cast<std::size_t>(unit - L'0')];
    if (formatCode == CAngleDMSConverter::kFormatCode)
        m_angleConverter = Plugin::CRefPtr<Plugin::IAngleConverter>(new CAngleDMSConverter(m_provider.Get()));
    else
        m_angleConverter =
            Plugin::CRefPtr<Plugin::IAngleConverter>(new CAngleGonDXXConverter(m_provider.Get(), formatCode));
}

bool CParserBase::AngleMode(std::wstring_view variants, wchar_t modeOn) const
{
    return variants.find(TypeCharacter(1)) != std::wstring_view::npos && TypeCharacter(3) == modeOn;
}

void CParserBase::ParseRecord(const std::wstring& record)
{
    SplitIntoWords(record);
    if (m_words.size() < kFewestWords || m_words[0].size() < kShortestTypeWord)
        return;
    ParseTypeWord(m_words[0]);
    switch (m_words[0][0]) {
    case L'0':
        ParseJobRecord();
        break;
    case L'1':
        ParseStationRecord();
        break;
    case L'2':
        ParseObservationRecord();
        break;
    default:
        return;
    }
    m_valid = true;
}

// Cuts the record into its whole 12-character words, each trimmed of white
// space; characters after the last whole word are not read. The word strings
// keep their capacity from record to record.
void CParserBase::SplitIntoWords(const std::wstring& record)
{
    const std::size_t count = record.size() / kWordLength;
    m_words.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        m_words[i].assign(m_whiteSpace.TrimFixed<kWordLength>(record.data() + i * kWordLength));
}

std::optional<double> CParserBase::ConvertAngle(const std::wstring& text) const
{
    double value = 0.0;
    if (!m_angleConverter->Convert(text.c_str(), &value))
        return std::nullopt;
    return value;
}

std::optional<double> CParserBase::ConvertDistance(const std::wstring& text) const
{
    double value = 0.0;
    if (!m_distanceConverter->Convert(text.c_str(), &value))
        return std::nullopt;
    return value;
}

template <class Converter>
void CParserBase::ConvertAndSet(Converter& converter, const CRecordWord& word, Setter setter)
{
    if (!word.IsPresent())
        return;
    double value = 0.0;
    if (converter.Convert(word.Text().c_str(), &value))
        (m_target->*setter)(value);
}

void CParserBase::SetText(std::size_t k, TextSetter setter)
{
    if (const CRecordWord word = WordAt(k); word.HasText())
        (m_target->*setter)(word.Text().c_str());
}

void CParserBase::SetDistanceValue(std::size_t k, Setter setter)
{
    ConvertAndSet(*m_distanceConverter, WordAt(k), setter);
}

void CParserBase::SetDistanceValueOrZero(std::size_t k, Setter setter)
{
    static const std::wstring zero = L"0";
    const CRecordWord word = WordAt(k);
    ConvertAndSet(*m_distanceConverter, word.IsBlank() ? CRecordWord(zero) : word, setter);
}

void CParserBase::SetAngleValue(std::size_t k, Setter setter)
{
    ConvertAndSet(*m_angleConverter, WordAt(k), setter);
}
