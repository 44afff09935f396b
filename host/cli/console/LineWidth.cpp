#include "host/cli/console/LineWidth.h"

#include "host/recording/NumberText.h"
#include "host/platform/HostPlatform.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The bytes of the text's first count characters.
std::size_t BytesOf(std::string_view utf8, std::size_t count)
{
    std::size_t at = 0;
    for (std::size_t characters = 0; at < utf8.size(); ++at)
        if (!IsContinuationByte(utf8[at]) && characters++ == count)
            break;
    return at;
}

// One line of the text, which holds no line end. Its first word goes where
// the line stands; each later one after a space, or on a new line.
std::size_t AppendWrappedLine(std::string& out, std::string_view line, std::size_t width, std::size_t indent,
                              std::size_t used)
{
    const auto newLine = [&] {
        out.append("\n").append(indent, ' ');
        used = indent;
    };
    for (std::size_t begin = 0; begin <= line.size();) {
        const std::size_t end = std::min(line.find(' ', begin), line.size());
        std::string_view word = line.substr(begin, end - begin);
        if (begin > 0) {
            if (used + 1 + DisplayWidth(word) <= width) {
                out += ' ';
                ++used;
            } else {
                newLine();
            }
        }
        begin = end + 1;
        while (used < width && used + DisplayWidth(word) > width) {
            const std::size_t fits = BytesOf(word, width - used);
            out.append(word.substr(0, fits));
            word.remove_prefix(fits);
            newLine();
        }
        out.append(word);
        used += DisplayWidth(word);
    }
    return used;
}

} // namespace

std::size_t OutputLineWidth(bool toStandardOutput)
{
    std::optional<std::size_t> width;
    if (const char* columns = std::getenv("COLUMNS"))
        if (const auto number = ReadInteger(columns); number && *number > 0)
            width = static_cast<std::size_t>(*number);
    if (!width && toStandardOutput)
        width = HostPlatform::TerminalWidth(stdout);
    return std::max(width.value_or(kDefaultLineWidth), kNarrowestLine);
}

// Every byte but the continuation bytes begins a character.
std::size_t DisplayWidth(std::string_view utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return !IsContinuationByte(c); }));
}

std::size_t AppendWrapped(std::string& out, std::string_view text, std::size_t width, std::size_t indent,
                          std::size_t used)
{
    indent = std::min(indent, width / 2); // room for a word on every line
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        if (begin > 0) {
            out += '\n';
            used = 0;
        }
        used = AppendWrappedLine(out, text.substr(begin, end - begin), width, indent, used);
        begin = end + 1;
    }
    return used;
}
