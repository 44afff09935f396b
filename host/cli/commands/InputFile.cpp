/*
 * Turns a data-file argument into the paths the host and the plug-in open. Standard input and
 * named pipes are copied block by block into a temporary file, whose path then replaces the host's
 * path. The plug-in is given that path as text. Other arguments are used as given. Failures to
 * open, read or copy raise CInputFileError, which carries the system's reason.
 */
#include "host/cli/commands/InputFile.h"

#include "host/cli/Arguments.h"
#include "host/recording/SafeText.h"

#include "host/platform/HostPlatform.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr const char* kCopyPrefix = "ta5-import-input-";
// 1 << 16 is 65536 bytes per read and write.
constexpr std::size_t kBlockSize = 1 << 16;

bool IsNamedPipe(const std::filesystem::path& path)
{
    std::error_code ignored;
    // With the error_code overload, a missing or unexaminable path counts as no pipe and is left
    // for the plug-in to open as given.
    return std::filesystem::is_fifo(path, ignored);
}

} // namespace

std::string SystemReason(int error)
{
    // An error value of 0 is reported with EIO's text.
    return std::strerror(error != 0 ? error : EIO);
}

CInputFileError CopyError(const std::string& name, const HostPlatform::TemporaryFolder& folder,
                          const std::string& reason)
{
    return CInputFileError(name + ": cannot copy it to a temporary file in " + DisplayPath(folder.path)
                           + (folder.variable.empty() ? "" : " (" + folder.variable + ")") + ": " + reason);
}

bool IsStandardInput(std::string_view argument)
{
    return argument == "-";
}

CInputFile::CInputFile(const std::string& argument) : m_name(WidePath(argument)), m_path(NativePath(argument))
{
    if (IsStandardInput(argument)) {
        HostPlatform::SetBinaryStandardInput();
        CopyToTemporary(stdin);
    } else if (IsNamedPipe(m_path)) {
        const HostPlatform::UniqueFile pipe = HostPlatform::OpenForReading(m_path);
        if (!pipe)
            throw CInputFileError(VisibleText(argument) + ": cannot open: " + SystemReason(errno));
        CopyToTemporary(pipe.get());
    }
    // m_copy holds a value only when a copy was made; the plug-in then gets the copy's path, and
    // otherwise gets the argument's wide form.
    m_pluginPath = m_copy ? WidePath(DisplayPath(m_path)) : m_name;
}

// Every block read is written before the next; a read error is never taken
// for the end, and a copy cut short (a full disk, a file-size limit) is
// reported, never imported.
void CInputFile::CopyToTemporary(std::FILE* input)
{
    const std::string name = VisibleText(m_name);
    const HostPlatform::TemporaryFolder folder = HostPlatform::TemporaryFilesFolder();
    HostPlatform::CTemporaryFile& copy = m_copy.emplace(folder.path, kCopyPrefix);
    const auto cannotCopy = [&] { return CopyError(name, folder, copy.Error()); };
    if (!copy.Created())
        throw cannotCopy();
    std::string block(kBlockSize, '\0');
    // The loop stops after the first short read, whether from end of file or an error. For 150000
    // bytes, the reads return 65536, 65536 and 18928. A file of exactly 131072 bytes needs a third
    // read, which returns 0 and writes nothing.
    for (std::size_t count = kBlockSize; count == kBlockSize;) {
        // errno is cleared before the read and captured right after it, before later calls can
        // change it.
        errno = 0;
        count = std::fread(block.data(), 1, block.size(), input);
        const int readError = errno;
        // ferror tells a short read caused by an error from one caused by end of file.
        if (std::ferror(input))
            throw CInputFileError(name + ": cannot read: " + SystemReason(readError));
        if (!copy.Write(std::string_view(block).substr(0, count)))
            throw cannotCopy();
    }
    if (!copy.Close())
        throw cannotCopy();
    // m_path changes only after Close succeeds, so the host reads a finished copy.
    m_path = copy.Path();
}
