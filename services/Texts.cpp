/*
 * Looks up a message text by id in the plug-in's string table, where texts are grouped sixteen to
 * a block and each text is a length unit followed by that many UTF-16 units.
 */
#include "services/Texts.h"

#include "platform/StringTable.h"
#include "services/HResultError.h"

#include <new>

namespace {

constexpr int kEntriesPerBlock = 16;
constexpr int kLargestId = 0xFFFF;

} // namespace

std::wstring LoadText(int id)
{
    if (id < 0 || id > kLargestId)
        return {};
    // Id 37 lies in block 37/16+1 = 3, at entry 37%16 = 5.
    const auto block = Platform::FindStringBlock(static_cast<unsigned>(id / kEntriesPerBlock + 1));
    if (!block)
        ThrowHResult(kFail);
    std::size_t at = 0;
    // Skips the earlier entries by their length units; a block that ends first has no text for the
    // id.
    for (int k = 0; k < id % kEntriesPerBlock; ++k) {
        if (at >= block->size())
            return {};
        at += 1 + (*block)[at];
    }
    if (at >= block->size())
        return {};
    const std::size_t length = (*block)[at];
    // A length reaching past the block's end yields no text rather than part of one.
    if (length > block->size() - at - 1)
        return {};
    const std::u16string_view text = block->substr(at + 1, length);
    try {
        return std::wstring(text.begin(), text.end());
    } catch (const std::bad_alloc&) {
        ThrowHResult(kOutOfMemory);
    }
}
