#include "host/cli/commands/CodePageInput.h"

#include "host/cli/Arguments.h"
#include "host/cli/checks/FileWarnings.h"
#include "host/recording/SafeText.h"

#include "host/platform/HostPlatform.h"

#include "platform/AnsiToWide.h"
#include "platform/Utf8.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace {

constexpr const char* kCopyPrefix = "ta5-import-utf8-";
constexpr std::size_t kBlockSize = 1 << 16;
// One byte for one character, so that a record's words keep their lengths.
constexpr char kReplacement = '?';
constexpr char32_t kByteOrderMark = 0xFEFF;
// FromUtf8 carries each byte that is not UTF-8 as one of these.
constexpr char32_t kFirstEscapedByte = 0xDC80;
constexpr char32_t kLastEscapedByte = 0xDCFF;

bool IsEscapedByte(char32_t c)
{
    return c >= kFirstEscapedByte && c <= kLastEscapedByte;
}

// Where the block's last whole UTF-8 sequence ends: a sequence the end of
// the block cuts waits for the next block.
std::size_t WholeSequencesEnd(std::string_view bytes)
{
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: its lead is further back
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

// Hands use each block of the file decoded from UTF-8, the blocks split
// between characters, until use returns false. False when the file could
// not be read.
template <class Use>
bool ForEachDecodedBlock(std::FILE* file, Use use)
{
    std::string bytes;
    std::string block(kBlockSize, '\0');
    for (std::size_t count = kBlockSize; count == kBlockSize;) {
        count = std::fread(block.data(), 1, block.size(), file);
        if (std::ferror(file))
            return false;
        bytes.append(block, 0, count);
        const std::size_t end = count == kBlockSize ? WholeSequencesEnd(bytes) : bytes.size();
        if (!use(Platform::FromUtf8(std::string_view(bytes).substr(0, end))))
            return true;
        bytes.erase(0, end);
    }
    return true;
}

// The code page's byte for each character it holds.
class CCodePageBytes {
public:
    explicit CCodePageBytes(const Platform::ByteTable& table)
    {
        for (std::size_t byte = 0x80; byte < table.size(); ++byte)
            m_bytes.emplace(static_cast<char32_t>(table[byte]), static_cast<char>(byte));
    }
    // Every single-byte ANSI code page keeps ASCII as it is.
    std::optional<char> Find(char32_t c) const
    {
        if (c < 0x80)
            return static_cast<char>(c);
        const auto found = m_bytes.find(c);
        return found != m_bytes.end() ? std::optional(found->second) : std::nullopt;
    }

private:
    std::unordered_map<char32_t, char> m_bytes;
};

std::string Quoted(char32_t c)
{
    char bytes[Platform::kMaxUtf8Bytes];
    return "\"" + VisibleText(std::string_view(bytes, Platform::WriteUtf8(bytes, c) - bytes)) + "\"";
}

Warning ReplacedWarning(long long line, char32_t c)
{
    std::string what = "a character code page 1251 does not hold, " + Quoted(c);
    if (IsEscapedByte(c)) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(c - kFirstEscapedByte + 0x80));
        what = std::string("a byte that is not UTF-8, ") + hex;
    }
    return {WarningKind::Encoding, line, std::nullopt, what + ": the plug-in reads \"?\" in its place"};
}

std::string SystemReason(int error)
{
    return std::strerror(error != 0 ? error : EIO);
}

} // namespace

bool IsUtf8File(const std::filesystem::path& path)
{
    // A device such as /dev/zero is read as it is: it may never end.
    std::error_code notRegular;
    if (!std::filesystem::is_regular_file(path, notRegular))
        return false;
    const HostPlatform::UniqueFile file = HostPlatform::OpenForReading(path);
    if (!file)
        return false;
    bool beyondAscii = false;
    bool valid = true;
    const bool read = ForEachDecodedBlock(file.get(), [&](std::wstring_view text) {
        for (std::size_t i = 0; i < text.size() && valid;) {
            const char32_t c = Platform::NextCharacter(text, i);
            beyondAscii = beyondAscii || c >= 0x80;
            valid = !IsEscapedByte(c);
        }
        return valid;
    });
    return read && valid && beyondAscii;
}

CCodePageInput::CCodePageInput(const CInputFile& file, InputEncoding encoding, CFileWarnings& warnings)
    : m_file(file)
{
    const bool utf8 = encoding == InputEncoding::Utf8 || (encoding == InputEncoding::Auto && IsUtf8File(file.Path()));
    if (utf8)
        Convert(warnings);
}

// Line ends, zero bytes and a Ctrl-Z are copied as they are, so that the
// plug-in's lines are the file's lines; a byte order mark is left out.
void CCodePageInput::Convert(CFileWarnings& warnings)
{
    const auto table = Platform::AnsiByteTable();
    if (!table)
        return; // an ANSI code page of more than one byte a character: nothing to convert to
    const HostPlatform::UniqueFile source = HostPlatform::OpenForReading(m_file.Path());
    if (!source)
        return; // the plug-in reports the file it cannot open
    const std::string name = VisibleText(m_file.Name());
    const HostPlatform::TemporaryFolder folder = HostPlatform::TemporaryFilesFolder();
    HostPlatform::CTemporaryFile& copy = m_copy.emplace(folder.path, kCopyPrefix);
    if (!copy.Created())
        throw CopyError(name, folder, copy.Error());
    warnings.Note("read as UTF-8: the plug-in was given a code-page 1251 copy");
    const CCodePageBytes codePage(*table);
    long long line = 1;
    bool atStart = true;
    bool written = true;
    std::string out;
    errno = 0;
    const bool read = ForEachDecodedBlock(source.get(), [&](std::wstring_view text) {
        out.clear();
        for (std::size_t i = 0; i < text.size();) {
            const char32_t c = Platform::NextCharacter(text, i);
            if (std::exchange(atStart, false) && c == kByteOrderMark)
                continue;
            const std::optional<char> byte = codePage.Find(c);
            if (!byte)
                warnings.Add(ReplacedWarning(line, c));
            out += byte.value_or(kReplacement);
            line += c == '\n' ? 1 : 0;
        }
        return written = copy.Write(out);
    });
    if (!read)
        throw CInputFileError(name + ": cannot read: " + SystemReason(errno));
    if (!written || !copy.Close())
        throw CopyError(name, folder, copy.Error());
    m_copyPluginPath = WidePath(DisplayPath(copy.Path()));
}
