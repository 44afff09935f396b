// The instrument setting as the plug-in stores it: the key under which the
// host keeps it and the device types it holds. The plug-in reads every type
// but 3TA5 as the 4TA5.
#pragma once

namespace DeviceType {

inline constexpr wchar_t kKey[] = L"DeviceType";
inline constexpr int k3TA5 = 0;
inline constexpr int k4TA5 = 1;

} // namespace DeviceType
