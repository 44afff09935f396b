#include "host/cli/commands/CodePageInput.h"

#include "host/cli/Arguments.h"
#include "host/cli/checks/EncodingDetection.h"
#include "host/cli/checks/FileWarnings.h"
#include "host/cli/commands/CodePageConverter.h"
#include "host/recording/SafeText.h"

#include "host/platform/HostPlatform.h"

#include "platform/AnsiToWide.h"
#include "platform/TextFile.h"

#include <cerrno>
#include <memory>

namespace {

constexpr const char* kCopyPrefix = "ta5-import-utf8-";
constexpr std::size_t kBlockSize = 1 << 16;

// Why a file handed over as it is was not taken for UTF-8, for the host's
// warnings of UTF-8 in it; nothing for a device, which is never judged.
std::string CodePageReason(InputEncoding encoding, bool regular)
{
    if (encoding == InputEncoding::CodePage)
        return " as --encoding asks";
    if (encoding == InputEncoding::Auto && regular)
        return std::string(" as --encoding auto judged its first ")
            .append(std::to_string(kEncodingPrefixBytes >> 10))
            .append(" KiB (--encoding utf-8 reads it as UTF-8)");
    return {};
}

} // namespace

CCodePageInput::CCodePageInput(const CInputFile& file, InputEncoding encoding, CFileWarnings& warnings)
    : m_file(file)
{
    std::error_code notRegular;
    const bool regular = std::filesystem::is_regular_file(file.Path(), notRegular);
    const auto judgedUtf8 = [&] { return encoding == InputEncoding::Auto && StartsAsUtf8(file.PluginPath()); };
    if (regular && (encoding == InputEncoding::Utf8 || judgedUtf8()))
        Convert(warnings);
    if (!m_copy)
        m_origin.codePageReason = CodePageReason(encoding, regular);
}

// Each block read is converted and written before the next; a read error is
// never taken for the end, and a copy cut short is reported, never imported.
void CCodePageInput::Convert(CFileWarnings& warnings)
{
    const auto table = Platform::AnsiByteTable();
    if (!table)
        return; // an ANSI code page of more than one byte a character: nothing to convert to
    CCodePageConverter converter(*table, warnings);
    Platform::CTextFile source;
    if (!source.Open(m_file.PluginPath(), converter))
        return; // the plug-in reports the file it cannot open
    const std::string name = VisibleText(m_file.Name());
    const HostPlatform::TemporaryFolder folder = HostPlatform::TemporaryFilesFolder();
    HostPlatform::CTemporaryFile& copy = m_copy.emplace(folder.path, kCopyPrefix);
    const auto write = [&](const std::string& bytes) {
        if (!copy.Write(bytes))
            throw CopyError(name, folder, copy.Error());
    };
    if (!copy.Created())
        throw CopyError(name, folder, copy.Error());
    warnings.Note("read as UTF-8: the plug-in was given a code-page 1251 copy");
    const auto block = std::make_unique<char[]>(kBlockSize);
    errno = 0;
    while (source.Read(block.get(), kBlockSize) > 0)
        write(converter.Take());
    if (source.Failed())
        throw CInputFileError(name + ": cannot read: " + SystemReason(errno));
    converter.Finish();
    write(converter.Take());
    if (!copy.Close())
        throw CopyError(name, folder, copy.Error());
    m_copyPluginPath = WidePath(DisplayPath(copy.Path()));
    m_origin.bytesLeftOut = converter.BytesLeftOut();
}
