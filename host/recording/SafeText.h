// Text from outside the program (a name in a data file, a file name, a line
// of the settings file, a typed answer) made safe to show: what a terminal
// would act on or a spreadsheet hide is written out visibly. A C0 control
// character or DEL becomes \xHH (a NUL \x00, an escape \x1b), a C1 control
// character \u00HH, and a byte that is not part of valid UTF-8 \xHH (wide
// text carries such a byte of a file name as U+DC80 to U+DCFF). Everything
// else, backslashes included, is kept: the result is for a reader, not to be
// decoded again.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The most characters one escape takes.
inline constexpr std::size_t kMaxEscapeChars = 6;

// Whether c is written escaped; the tab and the line ends are kept where the
// format keeps them.
bool IsEscaped(char32_t c, bool keepTabAndLineEnds);

// Writes c's escape at out, which has room for kMaxEscapeChars characters,
// and returns its end.
char* WriteEscape(char* out, char32_t c);

// The text as UTF-8 with every character IsEscaped names escaped; appended
// to out, or returned.
void AppendVisibleText(std::string& out, std::wstring_view text);
std::string VisibleText(std::wstring_view text);
std::string VisibleText(std::string_view utf8);
