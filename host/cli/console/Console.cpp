#include "host/cli/console/Console.h"

#include "host/platform/ConsoleStream.h"

#include <cstdio>
#include <string>

namespace Console {
namespace {

bool g_outputIntact = true;

void Write(std::FILE* stream, std::string_view bytes)
{
    if (!HostPlatform::WriteStream(stream, bytes) && stream == stdout)
        g_outputIntact = false;
}

} // namespace

void WriteOut(std::string_view bytes)
{
    Write(stdout, bytes);
}

void FlushOut()
{
    if (std::fflush(stdout) != 0)
        g_outputIntact = false;
}

bool OutputIntact()
{
    return g_outputIntact && !std::ferror(stdout);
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
    Write(stderr, bytes);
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
