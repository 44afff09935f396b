#include "host/cli/console/OutputFile.h"

#include "host/cli/Arguments.h"
#include "host/cli/console/Console.h"

#include "host/platform/FileOpening.h"

#include <random>

namespace {

std::filesystem::path TemporaryBeside(const std::filesystem::path& path)
{
    std::random_device random;
    std::filesystem::path temporary = path;
    temporary += ".ta5-import-" + std::to_string(random()) + ".tmp";
    return temporary;
}

} // namespace

COutputFile::COutputFile(const std::filesystem::path& path, bool force)
    : m_path(path), m_temporary(TemporaryBeside(path))
{
    std::error_code error;
    if (!force && std::filesystem::exists(path, error))
        throw COutputFileError(DisplayPath(path) + " exists: add --force to replace it");
    m_file = HostPlatform::OpenForWriting(m_temporary);
    if (!m_file)
        throw COutputFileError("cannot write " + DisplayPath(m_temporary));
    Console::SetOutputStream(m_file);
}

COutputFile::~COutputFile()
{
    if (!m_file)
        return;
    Close();
    std::error_code ignored;
    std::filesystem::remove(m_temporary, ignored);
}

bool COutputFile::Keep()
{
    std::error_code error;
    if (Close())
        std::filesystem::rename(m_temporary, m_path, error);
    else
        error = std::make_error_code(std::errc::io_error);
    if (error)
        std::filesystem::remove(m_temporary, error);
    return !error;
}

bool COutputFile::Close()
{
    Console::SetOutputStream(stdout);
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    return closed;
}
