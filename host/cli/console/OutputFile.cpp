/*
 * Guards the -o target, then writes the output to a temporary file in the target's folder and
 * moves it to the target's name in Keep. Console output is redirected to the temporary file only
 * after it exists, and both Keep and the destructor point it back to stdout.
 */
#include "host/cli/console/OutputFile.h"

#include "host/cli/Arguments.h"
#include "host/cli/console/Console.h"

#include <system_error>

namespace {

constexpr const char* kTemporaryPrefix = ".ta5-import-";

CSetupError Exists(const std::filesystem::path& path)
{
    return CSetupError(DisplayPath(path) + " exists: add --force to replace it");
}

void CheckTarget(const std::filesystem::path& path, bool force, const std::vector<std::filesystem::path>& inputs)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    // A name that does not exist needs no more checks.
    if (status.type() == std::filesystem::file_type::not_found)
        return;
    if (error)
        throw CSetupError("cannot write " + DisplayPath(path) + ": " + error.message());
    // symlink_status does not follow links, so a link is refused even when it leads to a regular
    // file.
    if (status.type() != std::filesystem::file_type::regular)
        throw CSetupError(DisplayPath(path) + " is not a regular file: -o writes a new file or replaces a "
                                                   "regular one");
    if (!force)
        throw Exists(path);
    // Reached only for an existing file with --force; equivalent compares file identity, so
    // another spelling of an input's path is caught too.
    for (const std::filesystem::path& input : inputs)
        if (std::filesystem::equivalent(input, path, error))
            throw CSetupError(DisplayPath(path) + " is one of the input files: -o would replace it");
}

std::filesystem::path FolderOf(const std::filesystem::path& path)
{
    return path.has_parent_path() ? path.parent_path() : ".";
}

} // namespace

COutputFile::COutputFile(const std::filesystem::path& path, bool force,
                         const std::vector<std::filesystem::path>& inputs)
    : m_path((CheckTarget(path, force, inputs), path)), m_force(force), m_file(FolderOf(path), kTemporaryPrefix)
{
    if (!m_file.Created())
        throw CSetupError("cannot write " + DisplayPath(path) + ": no temporary file can be made in "
                               + DisplayPath(FolderOf(path)) + ": " + m_file.Error());
    Console::SetOutputStream(m_file.Stream());
}

COutputFile::~COutputFile()
{
    Console::SetOutputStream(stdout);
}

bool COutputFile::Keep()
{
    // Restored before the move, so whatever the result, later output goes to stdout.
    Console::SetOutputStream(stdout);
    switch (m_file.MoveTo(m_path, m_force, HostPlatform::NewFilePermissions::Usual)) {
    case HostPlatform::MoveResult::Moved: return true;
    case HostPlatform::MoveResult::TargetExists: throw Exists(m_path);
    case HostPlatform::MoveResult::Failed: break;
    }
    Console::ReportProblem("cannot write " + DisplayPath(m_path) + ": " + m_file.Error());
    return false;
}
