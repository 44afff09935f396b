// What both instruments' parsers share: the converters, the cutting of a
// record into words, the dispatch on the type digit, the validity flag, the
// job record with its back-sight, and the pieces from which station and
// observation records are built.
#pragma once

#include "sdk/Converters.h"
#include "sdk/ImportTarget.h"
#include "sdk/RefPtr.h"
#include "parsers/Parser.h"
#include "parsers/WhiteSpace.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CParserBase : public IParser {
public:
    void ParseRecord(const std::wstring& record) override;
    void Finish() override;
    bool IsValid() override { return m_valid; }

protected:
    using Setter = void (Plugin::IImportTarget::*)(double);

    // Takes the target's converter provider and creates the default angle
    // converter (degrees-minutes-seconds) and the distance converter. The
    // target is borrowed and outlives the parser.
    explicit CParserBase(Plugin::IImportTarget* target);

    // Sees the type word (at least 4 characters) of every record that reaches
    // dispatch, before its handler runs.
    virtual void ParseTypeWord(const std::wstring& typeWord) = 0;
    virtual void ParseStationRecord() = 0;
    virtual void ParseObservationRecord() = 0;
    // Sends the angle-mode flag between the two angles of an observation.
    virtual void SendAngleMode() = 0;

    // Replaces the current angle converter, from this record on, by the one
    // that the type word's unit character selects: characters '0', '1' and '2'
    // stand for the host's angle formats formatCodes[0], [1] and [2] (1
    // degrees-minutes-seconds, 3 and 4 three-digit gon). Any other character
    // keeps the current converter.
    void SelectAngleConverter(wchar_t unit, const std::array<int, 3>& formatCodes);

    // The angle-mode flag: true when the type word's variant character is one
    // of variants and its mode character is modeOn.
    bool AngleMode(std::wstring_view variants, wchar_t modeOn) const;

    // The words of the current record, word 0 being the type word.
    std::size_t WordCount() const { return m_words.size(); }
    const std::wstring& Word(std::size_t k) const { return m_words[k]; }
    // Character k (0 to 3) of the current type word.
    wchar_t TypeCharacter(std::size_t k) const { return m_words[0][k]; }

    Plugin::IImportTarget& Target() const { return *m_target; }
    // The height value of the last job record that had one.
    const std::optional<double>& StationHeight() const { return m_stationHeight; }

    // Pieces of station and observation records. Each reads its words only
    // when the record has them and sends nothing for a word a converter
    // refuses.
    void ParseStation();
    void ParsePointName(std::size_t codeIndex);
    void ParseCoordinates(std::size_t first);
    void ParseAngles(std::size_t first);

    // Word k through the distance or angle converter to one target setter.
    void SetDistanceValue(std::size_t k, Setter setter);
    void SetAngleValue(std::size_t k, Setter setter);
    // The same, reading a blank word as "0".
    void SetDistanceValueOrZero(std::size_t k, Setter setter);

private:
    template <class Converter>
    void ConvertAndSet(Converter& converter, const wchar_t* text, Setter setter);

    void SplitIntoWords(const std::wstring& record);
    void ParseJobRecord();
    void ParseDate(const std::wstring& word);
    void FlushBacksight();

    Plugin::IImportTarget* m_target;
    bool m_valid = false;
    Plugin::CRefPtr<Plugin::IConverterProvider> m_provider;
    Plugin::CRefPtr<Plugin::IAngleConverter> m_angleConverter;
    Plugin::CRefPtr<Plugin::IDistanceConverter> m_distanceConverter;
    std::optional<double> m_stationHeight;
    std::vector<std::wstring> m_words;
    std::wstring m_backsightName;
    std::optional<double> m_backsightAngle;
    bool m_backsightPending = false;
    // White space as the global locale counted it when the parser was made.
    CWhiteSpace m_whiteSpace;
};
