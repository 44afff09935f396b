// The two instruments as the plug-in and its hosts name them: the setting
// under which the host keeps the choice, the device types it holds (the
// plug-in reads every type but the 3TA5's as the 4TA5), and the length of
// each instrument's records in characters.
#pragma once

#include <cstddef>

namespace DeviceType {

inline constexpr wchar_t kKey[] = L"DeviceType";
inline constexpr int k3TA5 = 0;
inline constexpr int k4TA5 = 1;

inline constexpr std::size_t kRecordLength3TA5 = 84;
inline constexpr std::size_t kRecordLength4TA5 = 108;

} // namespace DeviceType
