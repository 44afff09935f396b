// The two instruments as the plug-in and its hosts name them: the setting
// under which the host keeps the choice, the device types it holds (the
// plug-in reads every type but the 3TA5's as the 4TA5), the length of each
// instrument's records in characters and the shape of their files.
#pragma once

#include <cstddef>
#include <string_view>

namespace DeviceType {

inline constexpr wchar_t kKey[] = L"DeviceType";
inline constexpr int k3TA5 = 0;
inline constexpr int k4TA5 = 1;

inline constexpr std::size_t kRecordLength3TA5 = 84;
inline constexpr std::size_t kRecordLength4TA5 = 108;

constexpr bool Is3TA5(int deviceType)
{
    return deviceType == k3TA5;
}

constexpr std::wstring_view Name(int deviceType)
{
    return Is3TA5(deviceType) ? L"3TA5" : L"4TA5";
}

// The plug-in cuts longer lines into records of this length.
constexpr std::size_t RecordLength(int deviceType)
{
    return Is3TA5(deviceType) ? kRecordLength3TA5 : kRecordLength4TA5;
}

// A Ctrl-Z byte ends a file's data, as the instruments' transfer programs
// write it; what follows it is not read.
inline constexpr char kEndOfInput = 0x1A;

// A record is cut into words of this many characters, trimmed of white space;
// it is read only when it has two words and its type word, word 0, at least
// four characters: the type digit ('0' job, '1' station, '2' observation),
// the observation's variant ('0' to '3' on both instruments), the angle unit
// and the angle mode.
inline constexpr std::size_t kWordLength = 12;
inline constexpr std::size_t kFewestWords = 2;
inline constexpr std::size_t kShortestTypeWord = 4;
inline constexpr wchar_t kJobRecord = L'0';
inline constexpr wchar_t kStationRecord = L'1';
inline constexpr wchar_t kObservationRecord = L'2';
inline constexpr std::wstring_view kObservationVariants = L"0123";

} // namespace DeviceType
