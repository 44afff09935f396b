#include "host/cli/commands/FileMessage.h"

#include "platform/Utf8.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

// Why a file cannot be opened, in the same words on every platform for the
// common cases.
std::string OpenFailure(const std::filesystem::path& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return "No such file or directory";
    if (status.type() == std::filesystem::file_type::directory)
        return "Is a directory";
    errno = 0;
    if (std::ifstream(path, std::ios::binary))
        return "refused by the plug-in";
    return errno != 0 ? std::strerror(errno) : "unknown reason";
}

// Whether the file reads to its end, as the plug-in's message may be about a
// read error.
bool ReadsToTheEnd(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    char block[1 << 16];
    while (in.read(block, sizeof block))
        ;
    return in.eof() && !in.bad();
}

std::string EnglishText(const std::filesystem::path& path, bool started, const std::wstring& device)
{
    if (!started)
        return "cannot open: " + OpenFailure(path);
    if (!ReadsToTheEnd(path))
        return "cannot read to the end";
    return "no record of the " + Platform::ToUtf8(device) + " recognised";
}

} // namespace

std::string FileMessage(const std::filesystem::path& path, bool started, const std::wstring& device,
                        const std::string& pluginText)
{
    return EnglishText(path, started, device) + " (" + pluginText + ")";
}
