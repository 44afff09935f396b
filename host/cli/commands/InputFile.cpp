#include "host/cli/commands/InputFile.h"

#include "host/cli/Arguments.h"

#include "host/platform/BinaryInput.h"

#include <cstdio>
#include <fstream>
#include <random>

namespace {

constexpr const char* kStandardInput = "-";

std::filesystem::path CopyStandardInput()
{
    HostPlatform::SetBinaryStandardInput();
    std::random_device random;
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("ta5-import-input-" + std::to_string(random()) + ".txt");
    std::ofstream out(path, std::ios::binary);
    char block[1 << 16];
    for (std::size_t count; (count = std::fread(block, 1, sizeof block, stdin)) > 0;)
        out.write(block, static_cast<std::streamsize>(count));
    return path;
}

} // namespace

CInputFile::CInputFile(const std::string& argument) : m_name(WidePath(argument))
{
    m_temporary = argument == kStandardInput;
    m_path = m_temporary ? CopyStandardInput() : NativePath(argument);
    m_pluginPath = m_temporary ? WidePath(DisplayPath(m_path)) : m_name;
}

CInputFile::~CInputFile()
{
    if (!m_temporary)
        return;
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
}
