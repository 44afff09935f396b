// Text from outside the program (a settings file, a typed answer, a name in a
// data file) made safe to show on a terminal: control characters, which a
// terminal would act on or hide, are written out visibly instead.
#pragma once

#include <string>
#include <string_view>

// The UTF-8 text with each C0 control character and DEL as \xHH (a NUL as
// \x00, an escape as \x1b), each C1 control character as \u00HH, and each
// byte that is not part of valid UTF-8 as \xHH. Everything else, backslashes
// included, is kept: the result is for a reader, not to be decoded again.
std::string EscapeControls(std::string_view text);
