// The library holds its own string table, laid out in blocks exactly as a
// Windows module's string-table resources are.
#include "platform/StringTable.h"

#include "resources/Messages.h"

#include <map>
#include <string>

namespace Platform {
namespace {

struct Message {
    unsigned id;
    const wchar_t* text;
};

constexpr Message kMessages[] = {
    {IDS_CANNOT_OPEN_FILE, TEXT_CANNOT_OPEN_FILE},
    {IDS_DEVICE_PAGE_CAPTION, TEXT_DEVICE_PAGE_CAPTION},
    {IDS_DEVICE_TYPE_LABEL, TEXT_DEVICE_TYPE_LABEL},
    {IDS_UNKNOWN_FILE_FORMAT, TEXT_UNKNOWN_FILE_FORMAT},
    {IDS_CANNOT_READ_FILE, TEXT_CANNOT_READ_FILE},
};

constexpr unsigned kEntriesPerBlock = 16;

std::map<unsigned, std::u16string> BuildBlocks()
{
    std::map<unsigned, std::u16string> blocks;
    for (const Message& message : kMessages) {
        std::u16string& block = blocks[message.id / kEntriesPerBlock + 1];
        if (block.empty())
            block.assign(kEntriesPerBlock, u'\0'); // sixteen absent entries
        // Entries before this one are complete: skip them to reach its slot.
        std::size_t at = 0;
        for (unsigned k = 0; k < message.id % kEntriesPerBlock; ++k)
            at += 1 + block[at];
        const std::u16string text(message.text, message.text + std::char_traits<wchar_t>::length(message.text));
        block[at] = static_cast<char16_t>(text.size());
        block.insert(at + 1, text);
    }
    return blocks;
}

} // namespace

std::optional<std::u16string_view> FindStringBlock(unsigned block)
{
    static const std::map<unsigned, std::u16string> blocks = BuildBlocks();
    const auto found = blocks.find(block);
    if (found == blocks.end())
        return std::u16string_view{};
    return std::u16string_view(found->second);
}

} // namespace Platform
