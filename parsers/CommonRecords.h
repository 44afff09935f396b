// What both instruments' records share: the dispatch on the type digit and
// the validity flag, the job record with its back-sight, and the pieces from
// which station and observation records are built. Each instrument's parser
// derives from CCommonRecordsParser and reads its own type word, station and
// observation records with these pieces.
#pragma once

#include "parsers/ParserBase.h"

#include <optional>
#include <string>
#include <string_view>

class CCommonRecordsParser : public CParserBase {
public:
    void ParseRecord(const std::wstring& record) override;
    void ParseRecord(std::string_view bytes, const Platform::ByteTable& table) override;
    void Finish() override;
    bool IsValid() override { return m_valid; }

protected:
    using CParserBase::CParserBase;

    // Sees the type word (at least 4 characters) of every record that reaches
    // dispatch, before its handler runs.
    virtual void ParseTypeWord(std::wstring_view typeWord) = 0;
    virtual void ParseStationRecord() = 0;
    virtual void ParseObservationRecord() = 0;
    // Sends the angle-mode flag between the two angles of an observation.
    virtual void SendAngleMode() = 0;

    // The height value of the last job record that had one.
    const std::optional<double>& StationHeight() const { return m_stationHeight; }

    // Pieces of station and observation records. Like the setters of
    // CParserBase, each sends nothing for a word that is absent or that a
    // converter refuses.
    void ParseStation();
    void ParsePointName(std::size_t codeIndex);
    void ParseCoordinates(std::size_t first);
    void ParseAngles(std::size_t first);

private:
    // Reads the record whose words were just cut, by its type digit.
    void DispatchRecord();
    void ParseJobRecord();
    void ParseDate(const CRecordWord& word);
    void FlushBacksight();

    bool m_valid = false;
    std::optional<double> m_stationHeight;
    std::wstring m_backsightName;
    std::optional<double> m_backsightAngle;
    bool m_backsightPending = false;
};
