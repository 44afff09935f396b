// Standard input as bytes: Windows reads it in text mode unless told
// otherwise, which would turn CR LF into LF and end it at a Ctrl-Z before the
// plug-in could see them.
#pragma once

namespace HostPlatform {

void SetBinaryStandardInput();

} // namespace HostPlatform
