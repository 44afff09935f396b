// What ta5-import knows of one file beyond the plug-in's calls: the
// instrument that read it, its records and its messages. Filled while the
// file is imported and handed to the outputs before and after its calls.
#pragma once

#include <string>

#include <vector>

struct FileReport {
    std::wstring path; // as the plug-in was given it
    std::wstring device; // the instrument that read the file: "3TA5", "4TA5" or "type N"
    long long records = 0;
    // In English, each with the plug-in's own text beside it.
    std::vector<std::string> messages;
};
