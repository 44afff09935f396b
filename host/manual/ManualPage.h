// ta5-import(1): the prose of its template with the sections made from the
// command line's definition put in.
#pragma once

#include <string>
#include <string_view>

namespace CLI {
class App;
}

// What the page's heading names besides the program.
struct ManualRelease {
    std::string version;
    // YYYY-MM-DD
    std::string date;
};

// The template with its placeholders replaced: @NAME@, @SYNOPSIS@, @OPTIONS@
// and @COMMANDS@ by what app defines, @VERSION@ and @DATE@ by the release's.
// Raises std::runtime_error naming a placeholder it does not know.
std::string MakeManualPage(const CLI::App& app, std::string_view pageTemplate, const ManualRelease& release);
