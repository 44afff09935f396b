/*
 * Loads the plug-in library and resolves its CreatePlugin export, raising CSetupError with the
 * path in UTF-8 on each failure, and closes the library when the object is destroyed.
 */
#include "host/recording/PluginLibrary.h"

#include "host/platform/HostPlatform.h"

#include "platform/Utf8.h"

namespace {

std::string Describe(const std::filesystem::path& path)
{
    return Platform::ToUtf8(path.wstring());
}

} // namespace

CPluginLibrary::CPluginLibrary(const std::filesystem::path& path)
{
    // The loader would wait on a named pipe for a writer that may never come.
    std::error_code ignored;
    // The error is ignored so that a missing or unreadable path falls through to OpenLibrary,
    // whose message explains it.
    if (std::filesystem::is_fifo(path, ignored))
        throw CSetupError("cannot load the plug-in library " + Describe(path) + ": a named pipe, not a file");
    std::string error;
    m_handle = HostPlatform::OpenLibrary(path, error);
    if (!m_handle)
        throw CSetupError("cannot load the plug-in library " + Describe(path) + ": " + error);
    void* create = HostPlatform::FindExport(m_handle, "CreatePlugin");
    if (!create || !HostPlatform::IsFunction(create)) {
        // Closed here because a constructor that throws never runs the destructor.
        HostPlatform::CloseLibrary(m_handle);
        throw CSetupError("the plug-in library " + Describe(path)
                               + (create ? " exports CreatePlugin as data, not as a function"
                                        : " has no CreatePlugin export"));
    }
    m_create = reinterpret_cast<CreatePluginFunction>(create);
}

CPluginLibrary::~CPluginLibrary()
{
    HostPlatform::CloseLibrary(m_handle);
}
