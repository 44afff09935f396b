// The entry point: hands the arguments on as UTF-8 text. Windows gives them
// as wide text, so that file names in any script arrive intact; they are
// converted here and nowhere else.
#include "host/cli/Program.h"

#ifdef _WIN32
#include "platform/Utf8.h"

int wmain(int argc, wchar_t** argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(Platform::ToUtf8(argv[i]));
    return RunProgram(std::move(arguments));
}
#else
int main(int argc, char** argv)
{
    return RunProgram(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
