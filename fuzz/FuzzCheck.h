// How a fuzz target reports a broken invariant: it names it and aborts, which
// libFuzzer records as a crash together with the input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

[[noreturn]] inline void FuzzFailure(const std::string& what)
{
    std::fprintf(stderr, "Invariant broken: %s\n", what.c_str());
    std::abort();
}

inline void FuzzCheck(bool holds, const std::string& what)
{
    if (!holds)
        FuzzFailure(what);
}

inline void FuzzCheckNoFaults(const std::vector<std::string>& faults)
{
    if (!faults.empty())
        FuzzFailure(faults.front());
}
