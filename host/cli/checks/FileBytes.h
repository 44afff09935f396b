// What the host sees in a file's bytes that the plug-in passes over in
// silence: signs of another encoding than code page 1251 (a byte order mark,
// UTF-16, multi-byte UTF-8 sequences), bytes after a Ctrl-Z, which ends the
// input, zero bytes, which end their line, and CR-only line ends, which make
// the whole file one line. Read in blocks, in one pass.
#pragma once

#include "host/cli/checks/FileWarnings.h"

#include <filesystem>

void CheckFileBytes(const std::filesystem::path& path, CFileWarnings& warnings);
