// The bytes the plug-in is given for a data file. The plug-in reads the
// ANSI code page (1251), one byte a character; a file saved as UTF-8 is
// handed over as a temporary code-page copy instead, so that its letters
// come out right and its records keep their fixed 12-character words. A
// character the code page has no place for becomes '?' in the copy, one
// byte as every other character, and is warned of with its line.
#pragma once

#include "host/cli/commands/InputFile.h"

#include "host/platform/HostPlatform.h"

#include <filesystem>
#include <optional>
#include <string>

class CFileWarnings;

enum class InputEncoding {
    Auto,     // UTF-8 when the file's bytes beyond ASCII are all UTF-8
    CodePage, // the file as it is
    Utf8,     // always converted
};

// Whether the bytes are UTF-8 text: a byte order mark or bytes beyond ASCII,
// all of them in valid UTF-8 sequences. False for a file that cannot be read.
bool IsUtf8File(const std::filesystem::path& path);

class CCodePageInput {
public:
    // Converts the file when the encoding asks for it, saying so once and
    // warning of what the code page cannot hold through warnings, whose file
    // must have begun.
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

private:
    void Convert(CFileWarnings& warnings);

    const CInputFile& m_file;
    std::optional<HostPlatform::CTemporaryFile> m_copy;
    std::wstring m_copyPluginPath;
};
