// The bytes the plug-in is given for a data file. The plug-in reads the
// ANSI code page (1251), one byte a character; a file saved as UTF-8 is
// handed over as a temporary code-page copy instead (CCodePageConverter), so
// that its letters come out right and its records keep their fixed
// 12-character words. A code-page file is handed over as it is: telling it
// costs the host a few kilobytes of reading (StartsAsUtf8), never a second
// reading of the file.
#pragma once

#include "host/cli/checks/FileBytes.h"
#include "host/cli/commands/InputFile.h"

#include "host/platform/HostPlatform.h"

#include <filesystem>
#include <optional>
#include <string>

class CFileWarnings;

enum class InputEncoding {
    Auto,     // UTF-8 when the first letters beyond ASCII are
    CodePage, // the file as it is
    Utf8,     // always converted
};

class CCodePageInput {
public:
    // Converts a regular file when the encoding asks for it, saying so once
    // and warning of what the code page cannot hold through warnings, whose
    // file must have begun. A device is read as it is: it may never end.
    // Raises CInputFileError when the copy cannot be made whole.
    CCodePageInput(const CInputFile& file, InputEncoding encoding, CFileWarnings& warnings);
    CCodePageInput(const CCodePageInput&) = delete;
    CCodePageInput& operator=(const CCodePageInput&) = delete;

    // The path the host's checks open: the bytes the plug-in reads.
    const std::filesystem::path& Path() const { return m_copy ? m_copy->Path() : m_file.Path(); }
    // The path the plug-in is given.
    const std::wstring& PluginPath() const { return m_copy ? m_copyPluginPath : m_file.PluginPath(); }
    // Whether the plug-in reads a code-page copy of a UTF-8 file.
    bool Converted() const { return m_copy.has_value(); }
    // What the host's checks of Path() are told of how it was made.
    const FileBytesOrigin& Origin() const { return m_origin; }

private:
    void Convert(CFileWarnings& warnings);

    const CInputFile& m_file;
    std::optional<HostPlatform::CTemporaryFile> m_copy;
    std::wstring m_copyPluginPath;
    FileBytesOrigin m_origin;
};
