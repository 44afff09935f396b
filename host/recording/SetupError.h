// What a run of the host needs cannot be used: the plug-in library, the
// settings file or the output file. Nothing is imported, or nothing of the
// import is kept; ta5-import stops with its usage status.
#pragma once

#include <stdexcept>

class CSetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
