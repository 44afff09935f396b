// Runs the built ta5-import as a user would: arguments, standard input, and
// what comes out on standard output, standard error and as exit status.
// Every run gets a configuration folder of its own, so that no saved setting
// of the machine's user reaches the tests.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

// The lines of a program's output, without their line ends.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The names of the files in a folder, sorted.
inline std::vector<std::string> FilesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

class CTa5Import {
public:
    CTa5Import()
    {
        std::random_device random;
        m_folder = std::filesystem::temp_directory_path() / ("ta5-import-test-" + std::to_string(random()));
        std::filesystem::create_directories(m_folder / "config");
    }
    CTa5Import(const CTa5Import&) = delete;
    CTa5Import& operator=(const CTa5Import&) = delete;
    ~CTa5Import()
    {
        if (!m_temporary.empty())
            RestoreTemporaryFolder();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // The line width the runs lay their table and summary out for (COLUMNS);
    // without one, 80, as for any output that is not a terminal.
    void SetLineWidth(int columns) { m_columns = std::to_string(columns); }

    // The user's configuration folder for the runs of this object.
    std::filesystem::path ConfigFolder() const { return m_folder / "config"; }
    // A folder for the test's own files, removed with this object.
    const std::filesystem::path& Folder() const { return m_folder; }

    // Gives the runs a folder of this object's own for their temporary files
    // (TMPDIR, until the object ends), so that a test sees what they leave in
    // it; returns it.
    std::filesystem::path UseOwnTemporaryFolder()
    {
        m_temporary = m_folder / "tmp";
        std::filesystem::create_directory(m_temporary);
        InitialTemporaryFolder(); // kept before it changes
        setenv("TMPDIR", m_temporary.c_str(), 1);
        return m_temporary;
    }

    // Runs ta5-import, or another program (given the same configuration
    // folder) that runs it.
    RunResult Run(const std::vector<std::string>& arguments, const std::string& input = "",
                  const std::string& program = TA5_IMPORT_PATH) const
    {
        WriteFile(m_folder / "in", input);
        return RunWithInputFrom(arguments, m_folder / "in", program);
    }

    // Standard input read from a file or device, such as /dev/zero.
    RunResult RunWithInputFrom(const std::vector<std::string>& arguments, const std::filesystem::path& input,
                               const std::string& program = TA5_IMPORT_PATH) const
    {
        RunResult result = Execute(program, arguments, InputFrom(input), OutputTo(m_folder / "out"));
        result.out = ReadFile(m_folder / "out");
        return result;
    }

    // Standard output sent elsewhere by a shell redirection: ">/dev/full",
    // or ">&-" for a closed one. The result's out stays empty.
    RunResult RunWithOutput(const std::vector<std::string>& arguments, const std::string& redirection,
                            const std::string& input = "") const
    {
        WriteFile(m_folder / "in", input);
        return Execute(TA5_IMPORT_PATH, arguments, InputFrom(m_folder / "in"), redirection);
    }

    static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void WriteFile(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

private:
    RunResult Execute(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& input, const std::string& output) const
    {
        SetEnvironment();
        std::string command = Quote(program);
        for (const std::string& argument : arguments)
            command.append(" ").append(Quote(argument));
        command.append(" ").append(input).append(" ").append(output);
        command.append(" 2>").append(Quote((m_folder / "err").string()));
        RunResult result;
        result.status = ExitStatus(std::system(command.c_str()));
        result.err = ReadFile(m_folder / "err");
        return result;
    }

    static std::string InputFrom(const std::filesystem::path& path) { return Redirect('<', path); }
    static std::string OutputTo(const std::filesystem::path& path) { return Redirect('>', path); }
    // Built by appending: GCC 12 at -O3 warns wrongly (-Wrestrict) about
    // a string literal added to a temporary string.
    static std::string Redirect(char direction, const std::filesystem::path& path)
    {
        std::string redirect(1, direction);
        return redirect.append(Quote(path.string()));
    }
    static std::string Quote(const std::string& text)
    {
        std::string quoted = "'";
        for (char c : text)
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return quoted + "'";
    }
    static int ExitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
    void SetEnvironment() const
    {
        setenv("XDG_CONFIG_HOME", ConfigFolder().c_str(), 1);
        if (m_columns.empty())
            unsetenv("COLUMNS");
        else
            setenv("COLUMNS", m_columns.c_str(), 1);
    }

    // TMPDIR as the tests found it, kept before the first change.
    static const std::optional<std::string>& InitialTemporaryFolder()
    {
        static const std::optional<std::string> folder =
            std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
        return folder;
    }

    static void RestoreTemporaryFolder()
    {
        if (const auto& folder = InitialTemporaryFolder())
            setenv("TMPDIR", folder->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_temporary;
    std::string m_columns;
};
