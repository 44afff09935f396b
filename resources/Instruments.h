// The two instruments as the plug-in and its hosts name them: the setting
// under which the host keeps the choice, the device types it holds (the
// plug-in reads every type but the 3TA5's as the 4TA5), and the length of
// each instrument's records in characters.
#pragma once

#include <cstddef>
#include <string_view>

namespace DeviceType {

inline constexpr wchar_t kKey[] = L"DeviceType";
inline constexpr int k3TA5 = 0;
inline constexpr int k4TA5 = 1;

inline constexpr std::size_t kRecordLength3TA5 = 84;
inline constexpr std::size_t kRecordLength4TA5 = 108;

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
