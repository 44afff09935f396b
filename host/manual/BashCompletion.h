// ta5-import's completion for bash, made from the command line's definition.
#pragma once

#include <string>

namespace CLI {
class App;
}

// A bash script that completes the program's options, the values an option's
// type name lists, its commands and file names.
std::string MakeBashCompletion(const CLI::App& app);
