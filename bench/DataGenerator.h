// Realistic data files of either instrument, for the benchmarks: set-ups of a
// job record naming a back-sight, a station record and a run of observations
// of every variant, each set-up in one of the instrument's angle units.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

enum class Instrument { Model3TA5, Model4TA5 };

// Short: names and codes as field crews key them ("В12", "К7"). Full: every
// name and code fills its word's 12 characters, the widest a table must hold.
enum class NameWidth { Short, Full };

class CDataGenerator {
public:
    CDataGenerator(Instrument instrument, std::uint64_t seed, NameWidth names = NameWidth::Short);

    // Appends the next record of the file, in code page 1251, without a line
    // end: the instrument's parser's record length (84 characters for the
    // 3TA5, 108 for the 4TA5).
    void AppendRecord(std::string& out);

private:
    // A pseudo-random number below bound.
    std::uint32_t Below(std::uint32_t bound);
    bool OneIn(std::uint32_t n) { return Below(n) == 0; }

    void StartSetUp();
    void AppendJobRecord(std::string& out);
    void AppendStationRecord(std::string& out);
    void AppendObservation(std::string& out);
    void AppendObservation3TA5(std::string& out, char variant);
    void AppendObservation4TA5(std::string& out, char variant);

    // The type word: type digit, variant, the set-up's angle unit, angle mode.
    void AppendTypeWord(std::string& out, char typeDigit, char variant);
    // Appends a serial number to a name or code begun in word, padded with
    // zeros to fill the word when names are of full width.
    void AppendSerial(std::string& word, std::uint64_t serial) const;
    void AppendPointName(std::string& out);
    void AppendCode(std::string& out);
    void AppendDate(std::string& out);
    void AppendHorizontalAngle(std::string& out);
    void AppendVerticalAngle(std::string& out);
    void AppendAngle(std::string& out, std::uint32_t whole, std::uint32_t fraction);
    void AppendDistance(std::string& out);
    void AppendCoordinate(std::string& out, std::uint32_t kilometres);
    void AppendElevation(std::string& out);
    void AppendHeight(std::string& out);

    Instrument m_instrument;
    NameWidth m_names;
    std::uint64_t m_state;
    // The set-up under way: its station and back-sight, its angle unit (the
    // type word's character, whether it is degrees-minutes-seconds, the
    // whole circle in its units) and what is still to come.
    std::string m_station;
    std::string m_backsight;
    char m_angleUnit = '1';
    bool m_degrees = true;
    std::uint32_t m_fullCircle = 360;
    bool m_stationPending = false;
    bool m_backsightObserved = false;
    std::size_t m_observationsLeft = 0;
    // Serial numbers of the next station and the next observed point.
    std::uint32_t m_nextStation = 1;
    std::uint32_t m_nextPoint = 1;
};

// Writes a file of recordCount records of the instrument, one record a line,
// each line ended by CR LF. False when the output could not be written.
bool WriteDataFile(std::FILE* out, Instrument instrument, std::size_t recordCount, std::uint64_t seed,
                   NameWidth names = NameWidth::Short);
