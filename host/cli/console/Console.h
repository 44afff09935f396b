// The one place where the program's text reaches the console: standard
// output and standard error, both as UTF-8 bytes, except a Windows console,
// which is given the same text as wide characters.
#pragma once

#include <cstdio>
#include <string_view>

namespace Console {

// Standard output from now on goes to this stream instead (standard output
// again with stdout).
void SetOutputStream(std::FILE* stream);
void WriteOut(std::string_view bytes);
void FlushOut();
// False once anything written to standard output failed to arrive.
bool OutputIntact();
// Flushes standard output and tells whether all of it arrived; when not,
// says so on standard error.
bool FinishOutput();

void WriteError(std::string_view bytes);
// "ta5-import: message" as a line on standard error.
void ReportProblem(std::string_view message);

// Whether standard error is a terminal, where a progress line is worth
// drawing.
bool ErrorIsTerminal();
// Whether standard input is a terminal, which shows what the user types.
bool InputIsTerminal();

} // namespace Console
