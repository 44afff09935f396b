// The parser framework: the converters, the cutting of a record into words
// and the checked access to them. Which record a record is, and what it
// holds, is read by the classes above it (parsers/CommonRecords.h).
#pragma once

#include "converters/AngleDMSConverter.h"
#include "converters/AngleGonDXXConverter.h"
#include "converters/DistanceConverter.h"
#include "sdk/Converters.h"
#include "sdk/ImportTarget.h"
#include "sdk/RefPtr.h"
#include "parsers/Parser.h"
#include "parsers/RecordCharacters.h"
#include "parsers/WhiteSpace.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A word of the current record as CParserBase::WordAt reads it. A word the
// record is too short to have is absent, which is not a blank word: a blank
// word is present, with no characters.
class CRecordWord {
public:
    // An absent word.
    CRecordWord() = default;
    // A present word; a zero character must follow its text.
    explicit CRecordWord(std::wstring_view text) : m_text(text.data()), m_size(text.size()) {}

    bool IsPresent() const { return m_text != nullptr; }
    bool IsBlank() const { return m_text != nullptr && m_size == 0; }
    // Present and not blank.
    bool HasText() const { return m_text != nullptr && m_size != 0; }
    // The characters of a present word; not to be called for an absent one.
    std::wstring_view Text() const { return {m_text, m_size}; }
    // The same characters ended by a zero, as the host reads a text.
    const wchar_t* TerminatedText() const { return m_text; }

private:
    const wchar_t* m_text = nullptr;
    std::size_t m_size = 0;
};

class CParserBase : public IParser {
protected:
    using Setter = void (Plugin::IImportTarget::*)(double);
    using TextSetter = void (Plugin::IImportTarget::*)(const wchar_t*);

    // Takes the target's converter provider and creates the default angle
    // converter (degrees-minutes-seconds) and the distance converter. The
    // target is borrowed and outlives the parser.
    explicit CParserBase(Plugin::IImportTarget* target);

    // Cuts the record into the words that WordAt reads; false when it has too
    // few words, or too short a type word, to be dispatched. A record of code
    // page bytes is widened a field at a time, the table asked only for the
    // bytes it may change.
    bool ReadWords(std::wstring_view record);
    bool ReadWords(std::string_view bytes, const Platform::ByteTable& table);

    // Replaces the current angle converter, from this record on, by the one
    // that the type word's unit character selects: characters '0', '1' and '2'
    // stand for the host's angle formats formatCodes[0], [1] and [2] (1
    // degrees-minutes-seconds, 3 and 4 three-digit gon). Any other character
    // keeps the current converter.
    void SelectAngleConverter(wchar_t unit, const std::array<int, 3>& formatCodes);

    // The angle-mode flag: true when the type word's variant character is one
    // of variants and its mode character is modeOn.
    bool AngleMode(std::wstring_view variants, wchar_t modeOn) const;

    // Word k of the current record, word 0 being the type word; absent when
    // the record has fewer than k + 1 words. Every handler reads its words
    // through here. Words 0 and 1 are present in every record dispatched.
    CRecordWord WordAt(std::size_t k) const
    {
        return k < m_words.size() ? CRecordWord(m_words[k]) : CRecordWord();
    }
    // Character k (0 to 3) of the current type word, which dispatch has
    // found to have at least 4.
    wchar_t TypeCharacter(std::size_t k) const { return m_words[0][k]; }

    Plugin::IImportTarget& Target() const { return *m_target; }

    // The text through the current angle converter or the distance
    // converter; none when the converter refuses it.
    std::optional<double> ConvertAngle(const CRecordWord& word) const;
    std::optional<double> ConvertDistance(const CRecordWord& word) const;

    // Word k to one target setter, when it is present and not blank.
    void SetText(std::size_t k, TextSetter setter);
    // Word k through the distance or angle converter to one target setter,
    // when it is present, blank or not.
    void SetDistanceValue(std::size_t k, Setter setter);
    void SetAngleValue(std::size_t k, Setter setter);
    // The same, reading a blank word as "0".
    void SetDistanceValueOrZero(std::size_t k, Setter setter);

private:
    using AngleConverter = CWrappingConverter<Plugin::IAngleConverter>;

    // Sends nothing for an absent word.
    template <class Converter>
    void ConvertAndSet(Converter& converter, const CRecordWord& word, Setter setter);

    template <class Characters>
    void SplitIntoWords(std::basic_string_view<typename Characters::Character> record, const Characters& characters);
    bool CanDispatch() const;

    Plugin::IImportTarget* m_target;
    Plugin::CRefPtr<Plugin::IConverterProvider> m_provider;
    // One object of each kind of angle converter, kept for the whole import:
    // a unit selection renews the host converter of one of them, and the
    // other holds none.
    Plugin::CRefPtr<CAngleDMSConverter> m_dmsConverter;
    Plugin::CRefPtr<CAngleGonDXXConverter> m_gonConverter;
    AngleConverter* m_angleConverter; // the one in use
    Plugin::CRefPtr<CDistanceConverter> m_distanceConverter;
    // The current record's words, each a view of a slot of m_wordText that
    // holds the word and a zero after it. The converters read words where
    // they lie, in blocks that may pass a word's end: kBlock characters of
    // room follow the last slot.
    std::vector<std::wstring_view> m_words;
    std::wstring m_wordText;
    // White space as the global locale counted it when the parser was made.
    CWhiteSpace m_whiteSpace;
    // How the records of bytes are read, made for the table that came with
    // the first of them: a file's records share one table.
    std::optional<CByteCharacters> m_byteCharacters;
};
