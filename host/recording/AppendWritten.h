// Text written through a character pointer into room taken once: appending
// piece by piece checks the string's capacity for every character, and the
// formats write millions of short pieces.
#pragma once

#include <cstddef>
#include <string>

// Appends to out what write(char*) puts at the pointer it is given, which
// has room for maxLength characters; write returns the end of what it wrote.
template <class Writer>
void AppendWritten(std::string& out, std::size_t maxLength, Writer write)
{
    const std::size_t start = out.size();
    out.resize(start + maxLength);
    const char* end = write(out.data() + start);
    out.resize(static_cast<std::size_t>(end - out.data()));
}
