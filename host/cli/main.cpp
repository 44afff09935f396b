// The entry point: hands the arguments on as UTF-8 text. Windows' entry point
// is wmain, which receives them as wide text.
#include "host/cli/Program.h"

#include "host/platform/HostPlatform.h"

#ifdef _WIN32
int wmain(int argc, wchar_t** argv)
#else
int main(int argc, char** argv)
#endif
{
    return RunProgram(HostPlatform::ProgramArguments(argc, argv));
}
