/*
 * Replaces a file's contents through a temporary file created beside it and then moved over it; a
 * failing step leaves its reason in error.
 */
#include "host/platform/FileReplacement.h"

#include "host/platform/HostPlatform.h"

namespace HostPlatform {

bool ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes, std::string& error)
{
    CTemporaryFile file(path.has_parent_path() ? path.parent_path() : ".", ".ta5-import-");
    if (file.Created() && file.Write(bytes) && file.MoveTo(path, true, NewFilePermissions::OwnerOnly) == MoveResult::Moved)
        return true;
    error = file.Error();
    return false;
}

} // namespace HostPlatform
