// Text from a data file or a file name made safe to show: control characters
// (C0, DEL and C1) are written as \xHH, so that a name can neither move the
// cursor nor clear a terminal, and they stay visible in a spreadsheet.
#pragma once

#include <string>
#include <string_view>

// Whether a character is shown escaped: a control character, except the tab
// and the line ends where the format keeps them.
bool IsEscapedControl(char32_t c, bool keepTabAndLineEnds);

// Writes \xHH for a character below 0x100 at out (four characters).
char* WriteControlEscape(char* out, char32_t c);

// The text as UTF-8 with every control character escaped and every byte that
// was not valid UTF-8 in a file name (carried as U+DC80 to U+DCFF) escaped as
// that byte: what the table shows.
std::string VisibleText(std::wstring_view text);
