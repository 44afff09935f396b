#include "host/cli/console/ProgressBar.h"

#include "host/cli/Arguments.h"
#include "host/cli/console/Console.h"
#include "host/recording/NumberText.h"

#include <algorithm>
#include <filesystem>

namespace {

// Imports of less than this take about a second or less.
constexpr std::uintmax_t kLargeInput = 32u << 20;
constexpr int kBarWidth = 40;
// "file N/M [bar] 100%" with room for large file counts.
constexpr std::size_t kLineWidth = kBarWidth + 40;

std::uintmax_t TotalSize(const std::vector<std::string>& files)
{
    std::uintmax_t total = 0;
    for (const std::string& file : files) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(NativePath(file), error);
        if (!error)
            total += size;
    }
    return total;
}

} // namespace

bool WantsProgressBar(const std::vector<std::string>& files)
{
    return Console::ErrorIsTerminal() && TotalSize(files) >= kLargeInput;
}

// Drawn at once: the plug-in reads a whole file before its first progress.
// The last file's line is cleared first.
void CProgressBar::StartFile()
{
    Clear();
    ++m_file;
    m_percent = -1;
    Update(0.0f);
}

void CProgressBar::Update(float percent)
{
    if (!m_enabled)
        return;
    const int whole = static_cast<int>(std::clamp(percent, 0.0f, 100.0f));
    if (whole == m_percent)
        return;
    m_percent = whole;
    Draw();
}

void CProgressBar::Clear()
{
    if (!m_drawn)
        return;
    Console::WriteError("\r" + std::string(kLineWidth, ' ') + "\r");
    m_drawn = false;
}

void CProgressBar::Draw()
{
    const int filled = m_percent * kBarWidth / 100;
    std::string line = "\rfile ";
    AppendInteger(line, static_cast<long long>(m_file));
    line += '/';
    AppendInteger(line, static_cast<long long>(m_fileCount));
    line.append(" [").append(filled, '#').append(kBarWidth - filled, ' ').append("] ");
    AppendInteger(line, m_percent);
    line += '%';
    // Padded to the width Clear() blanks, so that no character of a longer
    // line drawn before stays behind.
    line.resize(std::max(line.size(), kLineWidth + 1), ' ');
    Console::WriteError(line);
    m_drawn = true;
}
