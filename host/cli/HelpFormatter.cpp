#include "host/cli/HelpFormatter.h"

#include "host/cli/console/LineWidth.h"

namespace {

// A description beside its option's name: the lines after the first are
// indented to the column by CLI11 itself.
std::string Wrapped(const std::string& text, std::size_t width, std::size_t indent = 0)
{
    std::string wrapped;
    AppendWrapped(wrapped, text, width, indent);
    return wrapped;
}

} // namespace

std::string CHelpFormatter::make_description(const CLI::App* app) const
{
    const std::string description = app->get_description();
    return description.empty() ? description : Wrapped(description, kDefaultLineWidth) + "\n";
}

std::string CHelpFormatter::make_usage(const CLI::App* app, std::string name) const
{
    // The configure command's own usage is CLI11's: it is short.
    return app->get_parent() ? CLI::Formatter::make_usage(app, std::move(name)) : m_usage;
}

std::string CHelpFormatter::make_option_desc(const CLI::Option* option) const
{
    return Wrapped(option->get_description(), kDefaultLineWidth - get_column_width());
}

std::string CHelpFormatter::make_subcommand(const CLI::App* command) const
{
    std::stringstream out;
    CLI::detail::format_help(out, command->get_display_name(true),
                             Wrapped(command->get_description(), kDefaultLineWidth - get_column_width()),
                             get_column_width());
    return out.str();
}

std::string CHelpFormatter::make_footer(const CLI::App* app) const
{
    const std::string footer = app->get_footer();
    return footer.empty() ? footer : Wrapped(footer, kDefaultLineWidth, 4) + "\n";
}
