/*
 * Builds the English message for an error a plug-in reports on a file. The plug-in's text is
 * matched exactly against three known message texts to pick an English phrase. For a file that
 * cannot be opened, the host examines the path itself to find the reason. The plug-in's own text
 * then follows in parentheses.
 */
#include "host/cli/commands/FileMessage.h"

#include "platform/Utf8.h"
#include "resources/Messages.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

// Why a file cannot be opened, in the same words on every platform for the
// common cases.
std::string OpenFailure(const std::filesystem::path& path)
{
    // The error_code overload does not throw, so a path that cannot be examined falls through to
    // the open attempt below.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return "No such file or directory";
    if (status.type() == std::filesystem::file_type::directory)
        return "Is a directory";
    // Cleared so that an errno left by earlier calls is not given as this open's reason.
    errno = 0;
    // If the host can open the file, it exists and is readable, so the failure lies with the
    // plug-in.
    if (std::ifstream(path, std::ios::binary))
        return "refused by the plug-in";
    return errno != 0 ? std::strerror(errno) : "unknown reason";
}

std::string EnglishText(const std::filesystem::path& path, const std::wstring& device, std::wstring_view pluginText)
{
    if (pluginText == TEXT_CANNOT_OPEN_FILE)
        return "cannot open: " + OpenFailure(path);
    if (pluginText == TEXT_CANNOT_READ_FILE)
        return "a read error cut the file short";
    if (pluginText == TEXT_UNKNOWN_FILE_FORMAT)
        return "no record of the " + Platform::ToUtf8(device) + " recognised";
    return "the plug-in reports a problem";
}

} // namespace

std::string FileMessage(const std::filesystem::path& path, const std::wstring& device, std::wstring_view pluginText)
{
    // For example, a text equal to TEXT_CANNOT_READ_FILE gives "a read error cut the file short ("
    // followed by that text and ")".
    return EnglishText(path, device, pluginText) + " (" + Platform::ToUtf8(pluginText) + ")";
}
