// The module's string table: blocks of sixteen entries, block b holding the
// texts 16 * (b - 1) to 16 * (b - 1) + 15, each entry a 16-bit length followed
// by that many UTF-16 characters.
#pragma once

#include <optional>
#include <string_view>

namespace Platform {

// The entries of the given block of the plug-in module's own string table:
// empty when the module holds no such block; nullopt when the module's
// resources cannot be reached at all.
std::optional<std::u16string_view> FindStringBlock(unsigned block);

} // namespace Platform
