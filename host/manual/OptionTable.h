// The command line's options as the manual page and the shell completion
// list them, read from CLI11's definition.
#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
} // namespace CLI

// The options a user names, in the order --help lists them; hidden ones are
// left out.
std::vector<const CLI::Option*> NamedOptions(const CLI::App& app);

// The arguments that are not options (the data files), as --help lists them.
std::vector<const CLI::Option*> PositionalArguments(const CLI::App& app);

// The option's names as typed: "-o", "--output".
std::vector<std::string> OptionNames(const CLI::Option& option);

// Whether the option is followed by a value.
bool TakesValue(const CLI::Option& option);

// The values an option's type name lists ("auto|3TA5|4TA5|N"): its words
// but the placeholders written in capital letters alone (N, FILE), which
// stand for any text.
std::vector<std::string> ListedValues(const CLI::Option& option);
