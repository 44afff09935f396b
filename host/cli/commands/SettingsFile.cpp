/*
 * Reads and writes the settings file. Loading refuses a named pipe, reads at most 64 KiB, drops a
 * leading byte-order mark and parses each non-blank line as KEY=INTEGER into a CSettingsStore.
 * Saving writes each stored value as such a line and creates the folder. It then follows symbolic
 * links to the final file and replaces that file's contents. Failures raise CSetupError naming the
 * path; a missing file yields empty settings unless Refused is asked for.
 */
#include "host/cli/commands/SettingsFile.h"

#include "host/cli/Arguments.h"
#include "host/cli/console/Console.h"
#include "host/recording/BoundedRead.h"
#include "host/recording/NumberText.h"
#include "host/recording/SafeText.h"

#include "host/platform/HostPlatform.h"

#include "platform/Utf8.h"
#include "resources/Instruments.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <cerrno>
#include <sstream>
#include <system_error>

namespace {

constexpr const char* kFolderName = "ta5-import";
constexpr const char* kFileName = "settings.conf";
// Far more than any settings file holds; what is larger is not one.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// As many links as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;

std::string Trimmed(std::string_view text)
{
    // Trimming carriage returns makes CRLF files read like LF ones: "A = 1\r" gives key "A" and
    // value text "1".
    return boost::algorithm::trim_copy_if(std::string(text), boost::algorithm::is_any_of(" \t\r"));
}

CSetupError CannotRead(const std::filesystem::path& path, const std::error_code& reason)
{
    return CSetupError("cannot read the settings file " + DisplayPath(path) + ": " + reason.message());
}

// The file's bytes; none when it does not exist.
std::optional<std::string> ReadSettingsBytes(const std::filesystem::path& path)
{
    // Opening a named pipe would wait for a writer that may never come.
    std::error_code ignored;
    if (std::filesystem::is_fifo(path, ignored))
        throw CSetupError("cannot read the settings file " + DisplayPath(path) + ": a named pipe, not a file");
    // Cleared so that the ENOENT test reads this open's result; only ENOENT means a missing file,
    // and any other failure is raised.
    errno = 0;
    const HostPlatform::UniqueFile file = HostPlatform::OpenForReading(path);
    if (!file) {
        if (errno == ENOENT)
            return std::nullopt;
        throw CannotRead(path, std::error_code(errno, std::generic_category()));
    }
    try {
        // An empty result means the file held more than the limit, which leads to the size error
        // below; read errors become CannotRead.
        if (auto bytes = ReadAtMost(file.get(), kMaxFileBytes))
            return bytes;
    } catch (const std::system_error& error) {
        throw CannotRead(path, error.code());
    }
    // 64 * 1024 / 1024 gives "larger than 64 KiB".
    throw CSetupError("the settings file " + DisplayPath(path) + " is larger than "
                             + std::to_string(kMaxFileBytes / 1024) + " KiB: it is not a settings file");
}

void WarnOfUnknownKey(const std::filesystem::path& path, int number, const std::string& key)
{
    Console::ReportProblem("warning: the settings file " + DisplayPath(path) + ", line " + std::to_string(number)
                           + ": unknown key '" + VisibleText(key) + "' (the plug-in reads "
                           + Platform::ToUtf8(DeviceType::kKey) + "; keys are case-sensitive)");
}

// One KEY=INTEGER line into the settings; false when it is not one.
bool ReadSetting(const std::filesystem::path& path, int number, std::string_view line, CSettingsStore& settings)
{
    // The key is what precedes the first '='; everything after it is the value text.
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
        return false;
    const std::string key = Trimmed(line.substr(0, equals));
    const auto value = ReadInteger(Trimmed(line.substr(equals + 1)));
    // An empty key or a value ReadInteger rejects returns false, which the caller turns into a
    // line error.
    if (key.empty() || !value)
        return false;
    const std::wstring wideKey = Platform::FromUtf8(key);
    // An unknown key is still stored after the warning.
    if (wideKey != DeviceType::kKey)
        WarnOfUnknownKey(path, number, key);
    settings.Set(wideKey, *value);
    return true;
}

CSettingsStore ReadSettings(const std::filesystem::path& path, std::string_view text)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    CSettingsStore settings;
    // Numbering counts blank lines too, so reported line numbers match the file's.
    for (int number = 1; !text.empty(); ++number) {
        // find gives npos for a last line without a newline; min clamps it to the text's end. For
        // "A=1\nB=2", the first line ends at 3 and 4 bytes are removed; "B=2" then ends at 3 and
        // the text empties.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // Blank and whitespace-only lines are skipped; any other line must be a setting.
        if (!Trimmed(line).empty() && !ReadSetting(path, number, line, settings))
            throw CSetupError("the settings file " + DisplayPath(path) + ", line " + std::to_string(number)
                                     + ", is not a setting of the form KEY=INTEGER: '"
                                     + VisibleText(Trimmed(line)) + "'");
    }
    return settings;
}

// The file a chain of symbolic links ends at, so that saving replaces it and
// the links stay; the path itself when it is no link.
std::filesystem::path LinkTarget(std::filesystem::path path)
{
    // A loop of links uses up all 40 hops and ends in the error below, which names the last path
    // reached.
    for (int links = 0; links < kMaxLinks; ++links) {
        std::error_code notALink;
        const std::filesystem::path target = std::filesystem::read_symlink(path, notALink);
        // read_symlink fails for anything that is not a link, including a missing file, so that
        // path itself is written.
        if (notALink)
            return path;
        // A relative target is resolved against the link's folder: a link in /a/b pointing to
        // "../c.conf" gives /a/b/../c.conf.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    throw CSetupError("cannot write the settings file " + DisplayPath(path) + ": "
                             + std::make_error_code(std::errc::too_many_symbolic_link_levels).message());
}

} // namespace

std::optional<std::filesystem::path> SettingsFilePath(std::string_view settingsOption)
{
    // A path given with --settings is used even when no configuration folder is known.
    if (!settingsOption.empty())
        return NativePath(settingsOption);
    if (auto folder = HostPlatform::ConfigurationFolder())
        return *folder / kFolderName / kFileName;
    return std::nullopt;
}

CSettingsStore LoadSettingsFile(const std::filesystem::path& path, MissingSettings missing)
{
    const auto bytes = ReadSettingsBytes(path);
    // With Refused, a missing file raises a "no such file or directory" error instead of yielding
    // empty settings.
    if (!bytes && missing == MissingSettings::Refused)
        throw CannotRead(path, std::make_error_code(std::errc::no_such_file_or_directory));
    return bytes ? ReadSettings(path, *bytes) : CSettingsStore();
}

void SaveSettingsFile(const std::filesystem::path& path, const CSettingsStore& settings)
{
    std::ostringstream text;
    // One KEY=INTEGER line per stored value, in the order Values() yields them.
    for (const auto& [key, value] : settings.Values())
        text << Platform::ToUtf8(key) << '=' << value << '\n';
    // A folder that cannot be made shows in the write's reason.
    std::error_code ignored;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ignored);
    std::string reason;
    // LinkTarget may raise before anything is written.
    if (!HostPlatform::ReplaceFileContents(LinkTarget(path), text.str(), reason))
        throw CSetupError("cannot write the settings file " + DisplayPath(path) + ": " + reason);
}
