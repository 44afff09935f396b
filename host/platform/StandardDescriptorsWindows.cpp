#include "host/platform/StandardDescriptors.h"

namespace HostPlatform {

// The C runtime keeps descriptors 0 to 2 for the standard streams even when
// the process has no such handle, so no file the program opens can take
// their place.
void OccupyClosedStandardDescriptors() {}

} // namespace HostPlatform
