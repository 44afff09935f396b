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
    CutShort,
    Encoding,
    AfterCtrlZ,
    ZeroByte,
    CrOnly,
};

struct WarningKindInfo {
    WarningKind kind;
    const char* name;  // in JSON and the summary
    const char* about; // the kind's warnings, as the user reads their count
};

inline constexpr WarningKindInfo kWarningKinds[] = {
    {WarningKind::Device, "device", "about the instrument"},
    {WarningKind::RefusedValue, "refused_value", "about values the converters refuse"},
    {WarningKind::OutOfRange, "out_of_range", "about values out of range"},
    {WarningKind::BadDate, "bad_date", "about dates not in the calendar"},
    {WarningKind::NoName, "no_name", "about values without a name"},
    {WarningKind::UnknownRecord, "unknown_record", "about records whose type is not recognised"},
    {WarningKind::CutShort, "cut_short", "about records cut short"},
    {WarningKind::Encoding, "encoding", "about the encoding"},
    {WarningKind::AfterCtrlZ, "after_ctrl_z", "about bytes after a Ctrl-Z"},
    {WarningKind::ZeroByte, "zero_byte", "about zero bytes"},
    {WarningKind::CrOnly, "cr_only", "about CR-only line ends"},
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
