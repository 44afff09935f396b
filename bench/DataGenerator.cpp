#include "bench/DataGenerator.h"
#include "parsers/Parser3TA5.h"
#include "parsers/Parser4TA5.h"
#include "resources/Instruments.h"

#include <charconv>
#include <string_view>

namespace {

using DeviceType::kWordLength;
constexpr std::size_t kFlushSize = 1 << 20;

// Cyrillic capital letters А to Я are the bytes 0xC0 to 0xDF of code page 1251.
constexpr unsigned char kFirstCapital = 0xC0;
constexpr std::uint32_t kCapitals = 32;
constexpr std::string_view kStationPrefix = "\xD1\xD2"; // СТ

// Appends a word right-aligned in its 12-character field, as the instruments
// write them.
void AppendWord(std::string& out, std::string_view word)
{
    out.append(kWordLength - word.size(), ' ').append(word);
}

void AppendBlankWord(std::string& out)
{
    out.append(kWordLength, ' ');
}

// Appends value in decimal with at least width digits.
void AppendNumber(std::string& text, std::uint64_t value, std::size_t width = 1)
{
    char digits[24];
    const std::size_t length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    if (length < width)
        text.append(width - length, '0');
    text.append(digits, length);
}

std::size_t RecordLength(Instrument instrument)
{
    return instrument == Instrument::Model3TA5 ? CParser3TA5::kRecordLength : CParser4TA5::kRecordLength;
}

} // namespace

CDataGenerator::CDataGenerator(Instrument instrument, std::uint64_t seed) : m_instrument(instrument), m_state(seed)
{
    m_backsight.assign(kStationPrefix);
    AppendNumber(m_backsight, 0);
}

// splitmix64: small, fast and the same on every platform.
std::uint32_t CDataGenerator::Below(std::uint32_t bound)
{
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<std::uint32_t>((z >> 32) % bound);
}

void CDataGenerator::AppendRecord(std::string& out)
{
    const std::size_t begin = out.size();
    if (m_observationsLeft == 0 && !m_stationPending) {
        StartSetUp();
        AppendJobRecord(out);
    } else if (m_stationPending) {
        AppendStationRecord(out);
    } else {
        AppendObservation(out);
    }
    out.resize(begin + RecordLength(m_instrument), ' ');
}

// A new set-up stands on a new station and sights the last one as its
// back-sight, in an angle unit of its own.
void CDataGenerator::StartSetUp()
{
    if (!m_station.empty())
        m_backsight = m_station;
    m_station.assign(kStationPrefix);
    AppendNumber(m_station, m_nextStation++);

    // Unit characters: degrees-minutes-seconds, then the two gon formats.
    static constexpr char kUnits3TA5[] = {'1', '0', '2'};
    static constexpr char kUnits4TA5[] = {'0', '2', '1'};
    const std::uint32_t unit = Below(3);
    m_angleUnit = m_instrument == Instrument::Model3TA5 ? kUnits3TA5[unit] : kUnits4TA5[unit];
    m_degrees = unit == 0;
    m_fullCircle = unit == 1 ? 400 : 360;

    m_observationsLeft = 5 + Below(56);
    m_stationPending = true;
    // Half of the set-ups observe their back-sight first.
    m_backsightObserved = OneIn(2);
}

void CDataGenerator::AppendTypeWord(std::string& out, char typeDigit, char variant)
{
    const char angleMode = m_instrument == Instrument::Model3TA5 ? (OneIn(2) ? '0' : '1') : (OneIn(2) ? '2' : '0');
    const char typeWord[] = {typeDigit, variant, m_angleUnit, angleMode};
    AppendWord(out, std::string_view(typeWord, sizeof typeWord));
}

void CDataGenerator::AppendJobRecord(std::string& out)
{
    AppendTypeWord(out, '0', '0');
    AppendWord(out, m_station);
    AppendCode(out);
    AppendDate(out);
    AppendWord(out, m_backsight);
    AppendHorizontalAngle(out);
    AppendHeight(out);
}

void CDataGenerator::AppendStationRecord(std::string& out)
{
    m_stationPending = false;
    AppendTypeWord(out, '1', '0');
    AppendWord(out, m_station);
    AppendCode(out);
    AppendCoordinate(out, 6000);
    AppendCoordinate(out, 400);
    AppendElevation(out);
    if (m_instrument == Instrument::Model3TA5)
        AppendHeight(out);
}

void CDataGenerator::AppendObservation(std::string& out)
{
    --m_observationsLeft;
    const char variant = static_cast<char>('0' + Below(4));
    AppendTypeWord(out, '2', variant);
    AppendPointName(out);
    AppendCode(out);
    if (m_instrument == Instrument::Model3TA5)
        AppendObservation3TA5(out, variant);
    else
        AppendObservation4TA5(out, variant);
}

void CDataGenerator::AppendObservation3TA5(std::string& out, char variant)
{
    switch (variant) {
    case '1':
        AppendCoordinate(out, 6000);
        AppendCoordinate(out, 400);
        AppendElevation(out);
        AppendHeight(out);
        break;
    case '3':
        AppendDistance(out);
        AppendHorizontalAngle(out);
        AppendVerticalAngle(out);
        AppendDistance(out);
        break;
    default: // '0' and '2'
        AppendDistance(out);
        AppendHorizontalAngle(out);
        AppendVerticalAngle(out);
        AppendHeight(out);
        break;
    }
}

void CDataGenerator::AppendObservation4TA5(std::string& out, char variant)
{
    switch (variant) {
    case '0':
        AppendHorizontalAngle(out);
        AppendVerticalAngle(out);
        AppendHeight(out);
        break;
    case '1':
        AppendHorizontalAngle(out);
        AppendVerticalAngle(out);
        AppendDistance(out);
        AppendHeight(out);
        break;
    case '2':
        AppendCoordinate(out, 6000);
        AppendCoordinate(out, 400);
        AppendElevation(out);
        AppendHorizontalAngle(out);
        AppendVerticalAngle(out);
        AppendDistance(out);
        break;
    default: // '3'
        AppendDistance(out);
        AppendDistance(out);
        AppendHorizontalAngle(out);
        AppendVerticalAngle(out);
        AppendDistance(out);
        AppendHeight(out);
        break;
    }
}

// A Cyrillic capital letter and a serial number; the set-up's back-sight
// when it is observed first.
void CDataGenerator::AppendPointName(std::string& out)
{
    if (m_backsightObserved) {
        m_backsightObserved = false;
        AppendWord(out, m_backsight);
        return;
    }
    std::string name(1, static_cast<char>(kFirstCapital + Below(kCapitals)));
    AppendNumber(name, m_nextPoint++);
    AppendWord(out, name);
}

// A third of the points carry no code.
void CDataGenerator::AppendCode(std::string& out)
{
    if (OneIn(3)) {
        AppendBlankWord(out);
        return;
    }
    std::string code(1, static_cast<char>(kFirstCapital + Below(kCapitals)));
    AppendNumber(code, Below(100));
    AppendWord(out, code);
}

void CDataGenerator::AppendDate(std::string& out)
{
    std::string date;
    AppendNumber(date, 1 + Below(28), 2);
    AppendNumber(date, 1 + Below(12), 2);
    AppendNumber(date, 10 + Below(15), 2);
    AppendWord(out, date);
}

void CDataGenerator::AppendHorizontalAngle(std::string& out)
{
    AppendAngle(out, Below(m_fullCircle), Below(10000));
}

// Sights near the horizon: a quarter of the circle from the zenith.
void CDataGenerator::AppendVerticalAngle(std::string& out)
{
    AppendAngle(out, m_fullCircle / 4 - 10 + Below(20), Below(10000));
}

// Degrees-minutes-seconds as DDDMMSS, a tenth of a second added to some;
// the gon formats as three whole digits and four of the fraction.
void CDataGenerator::AppendAngle(std::string& out, std::uint32_t whole, std::uint32_t fraction)
{
    std::string angle;
    AppendNumber(angle, whole, 3);
    if (m_degrees) {
        AppendNumber(angle, fraction % 60, 2);
        AppendNumber(angle, fraction / 60 % 60, 2);
        if (OneIn(4))
            AppendNumber(angle, Below(10));
    } else {
        AppendNumber(angle, fraction, 4);
    }
    AppendWord(out, angle);
}

// Slope distances of 2 m to 2 km in millimetres.
void CDataGenerator::AppendDistance(std::string& out)
{
    std::string distance;
    AppendNumber(distance, 2000 + Below(2000000));
    AppendWord(out, distance);
}

// A coordinate within a kilometre of the given one, in millimetres.
void CDataGenerator::AppendCoordinate(std::string& out, std::uint32_t kilometres)
{
    std::string coordinate;
    AppendNumber(coordinate, std::uint64_t{kilometres} * 1000000 + Below(1000000));
    AppendWord(out, coordinate);
}

// Elevations of 100 m to 300 m in millimetres.
void CDataGenerator::AppendElevation(std::string& out)
{
    std::string elevation;
    AppendNumber(elevation, 100000 + Below(200000));
    AppendWord(out, elevation);
}

// Instrument and target heights of 1 m to 2.5 m in millimetres; one in fifty
// is a height below the datum.
void CDataGenerator::AppendHeight(std::string& out)
{
    std::string height(OneIn(50) ? "-" : "");
    AppendNumber(height, 1000 + Below(1500));
    AppendWord(out, height);
}

bool WriteDataFile(std::FILE* out, Instrument instrument, std::size_t recordCount, std::uint64_t seed)
{
    CDataGenerator generator(instrument, seed);
    std::string buffer;
    buffer.reserve(kFlushSize + 256);
    for (std::size_t i = 0; i < recordCount; ++i) {
        generator.AppendRecord(buffer);
        buffer += "\r\n";
        if (buffer.size() >= kFlushSize || i + 1 == recordCount) {
            if (std::fwrite(buffer.data(), 1, buffer.size(), out) != buffer.size())
                return false;
            buffer.clear();
        }
    }
    return std::fflush(out) == 0;
}
