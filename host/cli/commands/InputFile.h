// A data file as the command line names it: a path, or "-" for standard
// input, which is copied to a temporary file first so that the plug-in and
// the host's checks can read it like any other. The copy is removed with the
// object.
#pragma once

#include <filesystem>
#include <string>

class CInputFile {
public:
    explicit CInputFile(const std::string& argument);
    CInputFile(const CInputFile&) = delete;
    CInputFile& operator=(const CInputFile&) = delete;
    ~CInputFile();

    // The path the host opens.
    const std::filesystem::path& Path() const { return m_path; }
    // The path the plug-in is given.
    const std::wstring& PluginPath() const { return m_pluginPath; }
    // The name the outputs show: the argument as given.
    const std::wstring& Name() const { return m_name; }

private:
    std::filesystem::path m_path;
    std::wstring m_pluginPath;
    std::wstring m_name;
    bool m_temporary = false;
};
