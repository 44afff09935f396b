// How wide the program's lines may be, and text fitted to that width.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The fewest columns the table and the summary are laid out for; a narrower
// terminal gets lines of this width.
inline constexpr std::size_t kNarrowestLine = 40;
// Without a terminal to ask: files, pipes, and --help everywhere.
inline constexpr std::size_t kDefaultLineWidth = 80;

// The width of the output's lines: COLUMNS when it holds a number, else the
// terminal's width when the output goes to standard output and that is a
// terminal, else 80; never below kNarrowestLine.
std::size_t OutputLineWidth(bool toStandardOutput);

// The number of characters of a UTF-8 text, as a terminal shows them.
std::size_t DisplayWidth(std::string_view utf8);

// Appends the UTF-8 text, its words separated by single spaces, in lines of
// at most width characters, breaking between words; lines after the first
// begin with indent spaces. A word wider than a whole line is broken where
// the line ends. A line end in the text begins a new line there. used: the
// characters already on the line the text continues. Returns the characters
// on the last line.
std::size_t AppendWrapped(std::string& out, std::string_view text, std::size_t width, std::size_t indent = 0,
                          std::size_t used = 0);
