// What ta5-import knows of one file beyond the plug-in's calls: the
// instrument that read it, its records, its messages and its warnings.
// Filled while the file is imported and handed to the outputs before and
// after its calls.
#pragma once

#include "host/cli/checks/Warning.h"

class CRecordCursor;
#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

struct FileReport {
    std::wstring path; // as the command line names it
    // The instrument that read the file: "3TA5" or "4TA5"; empty for a file
    // that could not be opened.
    std::wstring device;
    // The file is UTF-8, and the plug-in read a code-page copy of it.
    bool readAsUtf8 = false;
    std::uintmax_t bytes = 0; // the file's size, which bounds its number of records
    // The records as the host reads them itself, during the import at the
    // record whose calls are being made; none when it does not.
    const CRecordCursor* recordSource = nullptr;
    long long records = 0;
    // In English, each with the plug-in's own text beside it.
    std::vector<std::string> messages;
    // The first few of each kind, and how many of each kind there were.
    std::vector<Warning> warnings;
    std::array<long long, kWarningKindCount> warningCounts{};

    long long WarningTotal() const { return std::accumulate(warningCounts.begin(), warningCounts.end(), 0LL); }
};
