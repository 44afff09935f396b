// The 4TA5's records: 108 characters, 9 words.
//
// Type word: character 0 the type digit ('0' job, '1' station, '2'
// observation), 1 the observation variant, 2 the angle unit ('0'
// degrees-minutes-seconds, '1' gon of format 3, '2' gon of format 4), 3 the
// angle mode ('2' sets the flag in variants '0' and '1').
//
//  record           word 1  2     3           4           5         6         7         8
//  station          name    code  X           Y           Z         -         -         -
//  observation '0'  point   code  h. angle    v. angle    height    -         -         -
//  observation '1'  point   code  h. angle    v. angle    distance  height    -         -
//  observation '2'  point   code  X           Y           Z         h. angle  v. angle  distance
//  observation '3'  point   code  distance A  distance B  h. angle  v. angle  distance  height
#pragma once

#include "parsers/CommonRecords.h"
#include "resources/Instruments.h"

class CParser4TA5 : public CCommonRecordsParser {
public:
    explicit CParser4TA5(Plugin::IImportTarget* target) : CCommonRecordsParser(target) {}

    // Characters per record.
    static constexpr int kRecordLength = static_cast<int>(DeviceType::kRecordLength4TA5);

    int GetRecordLength() override { return kRecordLength; }

protected:
    void ParseTypeWord(std::wstring_view typeWord) override;
    void ParseStationRecord() override;
    void ParseObservationRecord() override;
    void SendAngleMode() override;

private:
    void ParseAngleObservation();
    void ParseAngleDistanceObservation();
    void ParseCoordinateObservation();
    void ParseTwoDistanceObservation();
};
