// The output of -o FILE: written to a temporary file beside it and renamed
// to its name only once the run has written it in full, so that a run that
// fails never leaves half an output behind, nor destroys the file it would
// have replaced. An existing file is replaced only with --force.
#pragma once

#include <cstdio>
#include <filesystem>
#include <stdexcept>

class COutputFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class COutputFile {
public:
    // Raises COutputFileError when the file exists and may not be replaced,
    // or when the temporary file cannot be made. Standard output goes to the
    // temporary file until the object ends.
    COutputFile(const std::filesystem::path& path, bool force);
    COutputFile(const COutputFile&) = delete;
    COutputFile& operator=(const COutputFile&) = delete;
    // Without Keep, the temporary file is removed.
    ~COutputFile();

    // Gives the output its name; false when it could not be.
    bool Keep();

private:
    bool Close();

    std::filesystem::path m_path;
    std::filesystem::path m_temporary;
    std::FILE* m_file = nullptr;
};
