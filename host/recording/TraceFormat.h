// The trace of an import: every call the plug-in made on the host, one JSON
// object a line, with the keys "op", "args" and, where the call has them,
// "id" and "result". Numbers are the shortest decimals that read back to the
// same value (a float for SetProgress, a double otherwise).
#pragma once

#include "host/recording/HostCall.h"

#include <string>

// Appends the call's line, without its line end, to out.
void AppendTraceLine(std::string& out, const HostCall& call);

// Appends text as a JSON string in UTF-8.
void AppendJsonString(std::string& out, std::wstring_view text);
