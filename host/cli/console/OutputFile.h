// The output of -o FILE: written to a temporary file beside it and renamed
// to its name only once the run has written it in full, so that a run that
// fails never leaves half an output behind, nor destroys the file it would
// have replaced. Only a new name is written, or, with --force, a regular file
// that is none of the inputs.
#pragma once

#include "host/platform/HostPlatform.h"
#include "host/recording/SetupError.h"

#include <filesystem>
#include <vector>

class COutputFile {
public:
    // Raises CSetupError when path exists and --force was not given,
    // when it is not a regular file (a folder, a link, a device, a pipe), when
    // it is one of the inputs, or when the temporary file cannot be made.
    // Standard output goes to the temporary file until Keep or the end of
    // the object.
    COutputFile(const std::filesystem::path& path, bool force, const std::vector<std::filesystem::path>& inputs);
    COutputFile(const COutputFile&) = delete;
    COutputFile& operator=(const COutputFile&) = delete;
    // Without Keep, the temporary file is removed.
    ~COutputFile();

    // Gives the output its name; false, with the reason on standard error,
    // when a step failed. Raises CSetupError when, without --force, a
    // file of that name has appeared meanwhile.
    bool Keep();

private:
    std::filesystem::path m_path;
    bool m_force;
    HostPlatform::CTemporaryFile m_file;
};
