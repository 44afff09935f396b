/*
 * Reads CLI11's option list for the manual and the completion. Options with an empty group are
 * hidden, and the rest are split into named and positional ones. Helpers give their typed names,
 * whether a value follows and the values they list.
 */
#include "host/manual/OptionTable.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>

namespace {

bool IsPlaceholder(const std::string& word)
{
    return std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isupper(c); });
}

bool IsShown(const CLI::Option* option)
{
    return !option->get_group().empty();
}

} // namespace

std::vector<const CLI::Option*> NamedOptions(const CLI::App& app)
{
    return app.get_options([](const CLI::Option* option) { return IsShown(option) && option->nonpositional(); });
}

std::vector<const CLI::Option*> PositionalArguments(const CLI::App& app)
{
    return app.get_options([](const CLI::Option* option) { return IsShown(option) && !option->nonpositional(); });
}

std::vector<std::string> OptionNames(const CLI::Option& option)
{
    std::vector<std::string> names;
    for (const std::string& name : option.get_snames())
        names.push_back("-" + name);
    for (const std::string& name : option.get_lnames())
        names.push_back("--" + name);
    return names;
}

bool TakesValue(const CLI::Option& option)
{
    // As CLI11 tells a flag from an option.
    return option.get_items_expected() != 0;
}

std::vector<std::string> ListedValues(const CLI::Option& option)
{
    std::vector<std::string> values;
    // From "auto|3TA5|4TA5|N" this keeps auto, 3TA5 and 4TA5: digits are not upper case, so only N
    // is a placeholder. Empty words, which IsPlaceholder would accept, are dropped first.
    for (const std::string& word : CLI::detail::split(option.get_type_name(), '|'))
        if (!word.empty() && !IsPlaceholder(word))
            values.push_back(word);
    return values;
}
