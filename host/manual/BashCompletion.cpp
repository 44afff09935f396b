/*
 * Builds a bash completion function as text from the CLI11 definition. The word before the cursor
 * picks a value case for options that take a value. Otherwise a word starting with a dash is
 * offered every option name, and any other word is offered the commands together with file names.
 */
#include "host/manual/BashCompletion.h"

#include "host/manual/OptionTable.h"

#include <CLI/CLI.hpp>

namespace {

// The separator goes only between words once text is non-empty, so a leading empty word adds none.
std::string Joined(const std::vector<std::string>& words, const char* separator = " ")
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : separator) + word;
    return text;
}

// A case of the word before the cursor: an option that lists its values
// offers them; any other option that takes a value leaves the completion to
// file names.
std::string ValueCases(const CLI::App& app)
{
    std::string cases;
    for (const CLI::Option* option : NamedOptions(app)) {
        if (!TakesValue(*option))
            continue;
        const std::vector<std::string> values = ListedValues(*option);
        // The names are joined with | into one bash case pattern that matches any of them; return
        // ends completion there, and an empty reply lets -o default complete file names.
        cases += "    " + Joined(OptionNames(*option), "|") + ")\n";
        if (!values.empty())
            cases += "        COMPREPLY=($(compgen -W '" + Joined(values) + "' -- \"$cur\"))\n";
        cases += "        return ;;\n";
    }
    return cases;
}

std::string AllOptionNames(const CLI::App& app)
{
    std::vector<std::string> names;
    for (const CLI::Option* option : NamedOptions(app))
        for (std::string& name : OptionNames(*option))
            names.push_back(std::move(name));
    return Joined(names);
}

std::string CommandNames(const CLI::App& app)
{
    std::vector<std::string> names;
    for (const CLI::App* command : app.get_subcommands({}))
        names.push_back(command->get_name());
    return Joined(names);
}

} // namespace

std::string MakeBashCompletion(const CLI::App& app)
{
    const std::string function = "_ta5_import";
    // mapfile -O appends the file names after the command names already in COMPREPLY, and compopt
    // -o filenames makes bash quote them and mark directories.
    return "# bash completion for " + app.get_name() + ", made from its command-line definition.\n" +
           function + "()\n{\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           "    case $prev in\n" +
           ValueCases(app) +
           "    esac\n"
           "    if [[ $cur == -* ]]; then\n"
           "        COMPREPLY=($(compgen -W '" + AllOptionNames(app) + "' -- \"$cur\"))\n"
           "    else\n"
           "        COMPREPLY=($(compgen -W '" + CommandNames(app) + "' -- \"$cur\"))\n"
           "        compopt -o filenames\n"
           "        mapfile -t -O ${#COMPREPLY[@]} COMPREPLY < <(compgen -f -- \"$cur\")\n"
           "    fi\n"
           "}\n"
           // Where nothing was offered, readline completes file names.
           "complete -o default -F " + function + " " + app.get_name() + "\n";
}
