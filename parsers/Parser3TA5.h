// The 3TA5's records: 84 characters, 7 words.
//
// Type word: character 0 the type digit ('0' job, '1' station, '2'
// observation), 1 the observation variant, 2 the angle unit ('0' gon of
// format 4, '1' degrees-minutes-seconds, '2' gon of format 3), 3 the angle
// mode ('0' sets the flag in variants '0' and '2').
//
//  record               word 1      2        3          4         5         6
//  station              name        code     X          Y         Z         height
//  observation '0','2'  point       code     distance   h. angle  v. angle  height
//  observation '1'      point       code     X          Y         Z         height
//  observation '3'      point       code     distance A h. angle  v. angle  distance B
#pragma once

#include "parsers/CommonRecords.h"
#include "resources/Instruments.h"

class CParser3TA5 : public CCommonRecordsParser {
public:
    explicit CParser3TA5(Plugin::IImportTarget* target) : CCommonRecordsParser(target) {}

    // Characters per record.
    static constexpr int kRecordLength = static_cast<int>(DeviceType::kRecordLength3TA5);

    int GetRecordLength() override { return kRecordLength; }

protected:
    void ParseTypeWord(std::wstring_view typeWord) override;
    void ParseStationRecord() override;
    void ParseObservationRecord() override;
    void SendAngleMode() override;

private:
    void ParsePolarObservation();
    void ParseCoordinateObservation();
    void ParseTwoDistanceObservation();
};
