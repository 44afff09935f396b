// make-data: writes a realistic data file of either instrument, of any number
// of records, for benchmarks and for trying the import on large input.
#include "bench/DataGenerator.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>

namespace {

// Lets unique_ptr close the file on every return path, a failed write included.
struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Writes a data file of N records: set-ups of a job record with a back-sight, a station record and "
                 "observations of every variant, in both angle units, code page 1251, CR LF line ends.",
                 "make-data");
    std::string instrumentName = "3TA5";
    std::size_t records = 0;
    std::uint64_t seed = 1;
    bool fullWidth = false;
    std::string path;
    // IsMember rejects any other name, so the choice of instrument below has only two cases.
    app.add_option("--instrument", instrumentName, "3TA5 or 4TA5")->check(CLI::IsMember({"3TA5", "4TA5"}));
    app.add_option("--seed", seed, "seed of the pseudo-random values; the same seed gives the same file");
    app.add_flag("--full-width", fullWidth,
                 "every name and code fills its 12 characters, the widest the table must hold");
    // Both positionals are required; on a parse error or --help, CLI11_PARSE returns from main
    // with CLI11's exit code.
    app.add_option("records", records, "number of records")->required();
    app.add_option("file", path, "the file to write")->required();
    CLI11_PARSE(app, argc, argv);

    const Instrument instrument = instrumentName == "3TA5" ? Instrument::Model3TA5 : Instrument::Model4TA5;
    // Binary mode writes the CR LF line ends byte for byte.
    const std::unique_ptr<std::FILE, FileClose> out(std::fopen(path.c_str(), "wb"));
    // --full-width selects NameWidth::Full, otherwise names and codes stay short.
    if (!out || !WriteDataFile(out.get(), instrument, records, seed, fullWidth ? NameWidth::Full : NameWidth::Short)) {
        // A failed open and a failed write both report through perror and exit with 1.
        std::perror(path.c_str());
        return 1;
    }
    return 0;
}
