#include "host/platform/SignalCleanup.h"

#include "host/platform/RegisteredPaths.h"

#include <csignal>

#include <unistd.h>

namespace HostPlatform {
namespace {

constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE};

extern "C" void RemoveFilesAndEnd(int signal)
{
    for (const auto& slot : Detail::g_registeredPaths)
        if (const char* path = slot.load())
            unlink(path);
    // SA_RESETHAND restored the default action: the signal, blocked while the
    // handler runs, ends the program as soon as the handler returns.
    raise(signal);
}

} // namespace

void InstallSignalCleanup()
{
    struct sigaction action {};
    action.sa_handler = RemoveFilesAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigfillset(&action.sa_mask);
    for (const int signal : kEndingSignals) {
        struct sigaction old {};
        if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
    // A write past the file-size limit then fails with EFBIG, which is
    // reported like any other failed write.
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace HostPlatform
