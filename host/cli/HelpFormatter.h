// --help as CLI11 lays it out, with every line within 80 columns: the
// descriptions and the footer wrapped between words, and the program's own
// usage lines, which show that - is standard input.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

class CHelpFormatter final : public CLI::Formatter {
public:
    explicit CHelpFormatter(std::string usage) : m_usage(std::move(usage)) {}

    std::string make_description(const CLI::App* app) const override;
    std::string make_usage(const CLI::App* app, std::string name) const override;
    std::string make_option_desc(const CLI::Option* option) const override;
    std::string make_subcommand(const CLI::App* command) const override;
    std::string make_footer(const CLI::App* app) const override;

private:
    std::string m_usage;
};
