#include "host/cli/commands/SettingsFile.h"

#include "host/cli/Arguments.h"
#include "host/NumberText.h"

#include "host/platform/ConfigurationFolder.h"

#include "platform/Utf8.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <fstream>
#include <sstream>

namespace {

constexpr const char* kFolderName = "ta5-import";
constexpr const char* kFileName = "settings.conf";

std::string Trimmed(std::string_view text)
{
    return boost::algorithm::trim_copy_if(std::string(text), boost::algorithm::is_any_of(" \t\r"));
}

// One KEY=INTEGER line into the settings; false when it is not one.
bool ReadSetting(const std::string& line, CSettingsStore& settings)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
        return false;
    const std::string key = Trimmed(std::string_view(line).substr(0, equals));
    const auto value = ReadInteger(Trimmed(std::string_view(line).substr(equals + 1)));
    if (key.empty() || !value)
        return false;
    settings.Set(Platform::FromUtf8(key), *value);
    return true;
}

} // namespace

std::optional<std::filesystem::path> SettingsFilePath(std::string_view settingsOption)
{
    if (!settingsOption.empty())
        return NativePath(settingsOption);
    if (auto folder = HostPlatform::ConfigurationFolder())
        return *folder / kFolderName / kFileName;
    return std::nullopt;
}

CSettingsStore LoadSettingsFile(const std::filesystem::path& path)
{
    CSettingsStore settings;
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return settings;
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path, error))
        throw CSettingsFileError("cannot read the settings file " + DisplayPath(path));
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!Trimmed(line).empty() && !ReadSetting(line, settings))
            throw CSettingsFileError("the settings file " + DisplayPath(path) + ", line " + std::to_string(number)
                                     + ", is not a setting of the form KEY=INTEGER: " + line);
    }
    return settings;
}

void SaveSettingsFile(const std::filesystem::path& path, const CSettingsStore& settings)
{
    std::ostringstream text;
    for (const auto& [key, value] : settings.Values())
        text << Platform::ToUtf8(key) << '=' << value << '\n';
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    // Written beside the file and renamed over it, so that a failed write
    // leaves the old settings in place.
    std::filesystem::path temporary = path;
    temporary += ".new";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text.str();
    out.close();
    if (!out)
        throw CSettingsFileError("cannot write the settings file " + DisplayPath(path));
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw CSettingsFileError("cannot write the settings file " + DisplayPath(path) + ": " + error.message());
    }
}
