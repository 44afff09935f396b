// A data file as the command line names it: a path, or "-" for standard
// input. What can be read only once (standard input, a named pipe) is copied
// whole to a temporary file first, so that the host's checks and the
// plug-in each read it like any other file; the copy is removed with the
// object. A device such as /dev/zero is read as it is: a copy would never
// end.
#pragma once

#include "host/platform/HostPlatform.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The input could not be copied whole; what() names it and gives the
// system's reason.
class CInputFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The system's text for an errno value; a read error that set none is
// reported as EIO.
std::string SystemReason(int error);

// "name: cannot copy it to a temporary file in /tmp (TMPDIR): reason", the
// variable only when one named the folder.
CInputFileError CopyError(const std::string& name, const HostPlatform::TemporaryFolder& folder,
                          const std::string& reason);

// Whether the argument stands for standard input: "-".
bool IsStandardInput(std::string_view argument);

class CInputFile {
public:
    // Raises CInputFileError when the copy could not be made whole.
    explicit CInputFile(const std::string& argument);
    CInputFile(const CInputFile&) = delete;
    CInputFile& operator=(const CInputFile&) = delete;

    // The path the host opens.
    const std::filesystem::path& Path() const { return m_path; }
    // The path the plug-in is given.
    const std::wstring& PluginPath() const { return m_pluginPath; }
    // The name the outputs show: the argument as given.
    const std::wstring& Name() const { return m_name; }

private:
    void CopyToTemporary(std::FILE* input);

    std::wstring m_name;
    std::filesystem::path m_path;
    std::wstring m_pluginPath;
    std::optional<HostPlatform::CTemporaryFile> m_copy;
};
