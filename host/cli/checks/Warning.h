// The doubts ta5-import raises about a file, each kind described once: its
// name in JSON and the summary, and what it says to the user.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

enum class WarningKind : std::uint8_t {
    Device,
    RefusedValue,
    OutOfRange,
    BadDate,
    NoName,
    UnknownRecord,
    Encoding,
    AfterCtrlZ,
    ZeroByte,
    CrOnly,
};

struct WarningKindInfo {
    WarningKind kind;
    const char* name; // in JSON and the summary
};

inline constexpr WarningKindInfo kWarningKinds[] = {
    {WarningKind::Device, "device"},
    {WarningKind::RefusedValue, "refused_value"},
    {WarningKind::OutOfRange, "out_of_range"},
    {WarningKind::BadDate, "bad_date"},
    {WarningKind::NoName, "no_name"},
    {WarningKind::UnknownRecord, "unknown_record"},
    {WarningKind::Encoding, "encoding"},
    {WarningKind::AfterCtrlZ, "after_ctrl_z"},
    {WarningKind::ZeroByte, "zero_byte"},
    {WarningKind::CrOnly, "cr_only"},
};
inline constexpr std::size_t kWarningKindCount = std::size(kWarningKinds);

constexpr const WarningKindInfo& Describe(WarningKind kind)
{
    return kWarningKinds[static_cast<std::size_t>(kind)];
}

// One warning: where it was found, as far as it is known, and what it says,
// with the text it is about (UTF-8, control characters escaped).
struct Warning {
    WarningKind kind;
    std::optional<long long> line; // 1 for the first, as an editor counts
    std::optional<int> record;     // the plug-in's record index
    std::string message;
};
