// Replacing a file's contents so that no reader ever sees it empty or
// partly written, and a failure leaves the old file as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace HostPlatform {

// Writes the bytes to a temporary file beside path (TemporaryFile.h),
// flushes it to the disk and renames it over path: another program sees the
// old file or the new one, whole. The new file gets the old one's
// permissions and owner, else the owner's alone (0600); on Windows it
// inherits its folder's. Only a regular file is replaced: a symbolic link,
// a folder or a device is refused. False, with the system's reason in error
// and no file left behind, when any step fails.
bool ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes, std::string& error);

} // namespace HostPlatform
