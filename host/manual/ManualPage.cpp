/*
 * Fills a roff manual page template from the CLI11 definition. Helpers turn the program's
 * description, positional arguments, named options and commands into roff text, escaped by Roff.
 * MakeManualPage builds each section once, then replaces every @KEY@ placeholder in the template
 * with its section.
 */
#include "host/manual/ManualPage.h"

#include "host/manual/OptionTable.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <map>
#include <stdexcept>

namespace {

// Text set as roff prints it: a backslash or a minus sign escaped, a line
// that would begin with a request protected.
std::string Roff(std::string_view text)
{
    // A dot or an apostrophe that starts a line would be read as a request, so \& (a zero-width
    // character) goes before it. lineStart is set after each character, so only the one after a
    // newline counts. "-o" becomes "\-o".
    std::string roff;
    bool lineStart = true;
    for (const char c : text) {
        if (lineStart && (c == '.' || c == '\''))
            roff += "\\&";
        if (c == '\\')
            roff += "\\e";
        else if (c == '-')
            roff += "\\-";
        else
            roff += c;
        lineStart = c == '\n';
    }
    return roff;
}

std::string Bold(std::string_view text)
{
    return "\\fB" + Roff(text) + "\\fR";
}

std::string Italic(std::string_view text)
{
    return "\\fI" + Roff(text) + "\\fR";
}

// --help's lower-case phrase as a sentence; its lines as paragraphs of the
// item it describes.
std::string Sentences(std::string text)
{
    if (text.empty())
        return text;
    // Only the first byte is raised, so a description that starts with a non-ASCII letter stays as
    // it is. Each line after the first follows .IP, which indents it as another paragraph of the
    // current .TP item.
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (text.back() != '.')
        text += '.';
    std::string roff;
    for (const std::string& paragraph : CLI::detail::split(text, '\n'))
        roff += (roff.empty() ? "" : "\n.IP\n") + Roff(paragraph);
    return roff + '\n';
}

std::string ArgumentName(const CLI::Option& argument)
{
    // More than one expected item marks the argument as repeatable with an ellipsis.
    return Italic(argument.get_name(true)) + (argument.get_items_expected_max() > 1 ? "..." : "");
}

std::string NameLine(const CLI::App& app)
{
    std::string summary = app.get_description();
    if (!summary.empty()) {
        // The NAME line takes the description as a lower-case phrase without its final full stop,
        // after "name \-".
        summary[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(summary[0])));
        if (summary.back() == '.')
            summary.pop_back();
    }
    return Roff(app.get_name()) + " \\- " + Roff(summary) + '\n';
}

// One line a way of calling the program: with its data files, then with each
// command.
std::string Synopsis(const CLI::App& app)
{
    // Every command's line repeats the program and its option marker; .br breaks the line without
    // starting a paragraph.
    const std::string program = ".B " + Roff(app.get_name()) + "\n[\\fIOPTION\\fR]...\n";
    std::string synopsis = program;
    for (const CLI::Option* argument : PositionalArguments(app))
        synopsis += ArgumentName(*argument) + '\n';
    for (const CLI::App* command : app.get_subcommands({}))
        synopsis += ".br\n" + program + ".B " + Roff(command->get_name()) + '\n';
    return synopsis;
}

std::string OptionTag(const CLI::Option& option)
{
    std::string tag;
    for (const std::string& name : OptionNames(option))
        tag += (tag.empty() ? "" : ", ") + Bold(name);
    if (TakesValue(option))
        tag += ' ' + Italic(option.get_type_name());
    return tag;
}

std::string Options(const CLI::App& app)
{
    std::string items;
    for (const CLI::Option* argument : PositionalArguments(app))
        items += ".TP\n" + ArgumentName(*argument) + '\n' + Sentences(argument->get_description());
    for (const CLI::Option* option : NamedOptions(app))
        items += ".TP\n" + OptionTag(*option) + '\n' + Sentences(option->get_description());
    return items;
}

std::string Commands(const CLI::App& app)
{
    std::string items;
    for (const CLI::App* command : app.get_subcommands({})) {
        items += ".TP\n" + Bold(command->get_name()) + '\n' + Sentences(command->get_description());
        // A command's footer becomes a further indented paragraph of its item.
        if (!command->get_footer().empty())
            items += ".IP\n" + Sentences(command->get_footer());
    }
    return items;
}

} // namespace

std::string MakeManualPage(const CLI::App& app, std::string_view pageTemplate, const ManualRelease& release)
{
    // std::less<> lets the map be searched with a string_view key without making a string.
    const std::map<std::string, std::string, std::less<>> sections = {
        {"NAME", NameLine(app)}, {"SYNOPSIS", Synopsis(app)}, {"OPTIONS", Options(app)},
        {"COMMANDS", Commands(app)}, {"VERSION", Roff(release.version)}, {"DATE", release.date},
    };
    // Each placeholder stands on a line of its own, or inside the heading.
    std::string page;
    std::string_view rest = pageTemplate;
    for (auto start = rest.find('@'); start != std::string_view::npos; start = rest.find('@')) {
        const auto end = rest.find('@', start + 1);
        // Without a closing @ the key runs to the template's end and the call throws. Scanning
        // resumes past the closing @ in the template, so inserted text is never searched for
        // placeholders. "a @NAME@ b" gives "a ", then the NAME line without its newline, then "
        // b".
        const std::string_view key = rest.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
        const auto section = sections.find(key);
        if (end == std::string_view::npos || section == sections.end())
            throw std::runtime_error("the manual page's template has an unknown placeholder @" + std::string(key));
        // The line's own end ends the section.
        const std::string_view text = section->second;
        page.append(rest.substr(0, start)).append(text.ends_with('\n') ? text.substr(0, text.size() - 1) : text);
        rest.remove_prefix(end + 1);
    }
    return page.append(rest);
}
