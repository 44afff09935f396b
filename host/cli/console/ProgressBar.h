// A progress line on standard error, driven by the plug-in's SetProgress:
// the file being imported and its share done. Drawn only where someone
// waits at a terminal for a large input.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CProgressBar {
public:
    CProgressBar(bool enabled, std::size_t fileCount) : m_enabled(enabled), m_fileCount(fileCount) {}

    void StartFile();
    // Redraws the line when the whole percent has changed.
    void Update(float percent);
    // Removes the line, so that other text can take its place.
    void Clear();

private:
    void Draw();

    bool m_enabled;
    std::size_t m_fileCount;
    std::size_t m_file = 0;
    int m_percent = -1;
    bool m_drawn = false;
};

// Whether an import of these files deserves a progress line: standard error
// is a terminal and the files are large enough to wait for.
bool WantsProgressBar(const std::vector<std::string>& files);
