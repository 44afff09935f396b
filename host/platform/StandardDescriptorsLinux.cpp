#include "host/platform/StandardDescriptors.h"

#include <cerrno>

#include <fcntl.h>

namespace HostPlatform {

// /dev/null opened the other way round: reading standard output or writing
// standard input fails with EBADF, as on a closed descriptor. Each open
// takes the lowest free descriptor, the closed one, since those below it are
// open by then.
void OccupyClosedStandardDescriptors()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor)
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF)
            open("/dev/null", descriptor == 0 ? O_WRONLY : O_RDONLY);
}

} // namespace HostPlatform
