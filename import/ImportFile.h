// The file import driver: one data file read, cut into records and fed to
// the parser of the instrument that deviceType selects (0 the 3TA5, any other
// value the 4TA5), with the current record, the progress and the file's
// verdict told to the target.
#pragma once

#include "platform/TextFile.h"
#include "sdk/ImportTarget.h"

#include <string>

// Problems with the file are reported to target; failures of the plug-in's
// machinery are raised.
void ImportFile(const std::wstring& path, int deviceType, Plugin::IImportTarget* target);

// The same for a file already named to target and open. A read error ends
// the file: the complete lines before it are imported, then the read-error
// message tells that the file was cut short. A regular file that another
// program cuts short while it is imported ends the same way, after the
// records read before its new end.
void ImportTextFile(Platform::CTextFile& file, int deviceType, Plugin::IImportTarget* target);
