#include "host/platform/BinaryInput.h"

namespace HostPlatform {

// Linux streams have no text mode.
void SetBinaryStandardInput() {}

} // namespace HostPlatform
