// Writes ta5-import's manual page or its bash completion to standard output,
// made from the command line's own definition, for the build to install.
//   ta5-import-manual page TEMPLATE VERSION DATE
//   ta5-import-manual bash-completion
#include "host/cli/CommandLine.h"
#include "host/manual/BashCompletion.h"
#include "host/manual/ManualPage.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Binary mode leaves line ends as the template has them; a file that cannot be opened leaves the
// stream failed, which is reported.
std::string ReadTemplate(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return text.str();
}

std::string Make(const std::vector<std::string>& arguments)
{
    std::string made;
    // The command word and the argument count must match exactly; anything else is a usage error.
    // The result is made inside the callback that is handed the definition.
    if (arguments.size() == 4 && arguments[0] == "page") {
        const std::string pageTemplate = ReadTemplate(arguments[1]);
        const ManualRelease release{arguments[2], arguments[3]};
        ReadCommandLineDefinition(
            [&](const CLI::App& app) { made = MakeManualPage(app, pageTemplate, release); });
    } else if (arguments.size() == 1 && arguments[0] == "bash-completion") {
        ReadCommandLineDefinition([&](const CLI::App& app) { made = MakeBashCompletion(app); });
    } else {
        throw std::invalid_argument("usage: ta5-import-manual page TEMPLATE VERSION DATE | bash-completion");
    }
    return made;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // argv + 1 skips the program's name; if standard output has failed after the flush, for
        // example on a full disk, the exit status is 1.
        std::cout << Make(std::vector<std::string>(argv + 1, argv + argc)) << std::flush;
        return std::cout ? 0 : 1;
    } catch (const std::exception& error) {
        // Any error is printed with the tool's name and ends with status 1.
        std::cerr << "ta5-import-manual: " << error.what() << '\n';
        return 1;
    }
}
