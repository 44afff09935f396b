/*
 * Sends all program output through one stream pointer, stdout unless redirected, and all messages
 * to stderr. Any write or flush that fails clears a flag that nothing sets again, and OutputIntact
 * also asks the stream's error state. FinishOutput flushes first so that buffered bytes are
 * counted.
 */
#include "host/cli/console/Console.h"

#include "host/platform/HostPlatform.h"

#include <cstdio>
#include <string>

namespace Console {
namespace {

bool g_outputIntact = true;
std::FILE* g_output = stdout;

} // namespace

void SetOutputStream(std::FILE* stream)
{
    g_output = stream;
}

void WriteOut(std::string_view bytes)
{
    if (!HostPlatform::WriteStream(g_output, bytes))
        g_outputIntact = false;
}

void FlushOut()
{
    if (std::fflush(g_output) != 0)
        g_outputIntact = false;
}

bool OutputIntact()
{
    return g_outputIntact && !std::ferror(g_output);
}

bool FinishOutput()
{
    FlushOut();
    if (OutputIntact())
        return true;
    ReportProblem("the output could not be written in full");
    return false;
}

void WriteError(std::string_view bytes)
{
    // The result is ignored: a failed message has nowhere to be reported.
    HostPlatform::WriteStream(stderr, bytes);
}

void ReportProblem(std::string_view message)
{
    std::string line = "ta5-import: ";
    line.append(message).append("\n");
    WriteError(line);
}

bool ErrorIsTerminal()
{
    return HostPlatform::IsTerminal(stderr);
}

bool InputIsTerminal()
{
    return HostPlatform::IsTerminal(stdin);
}

} // namespace Console
