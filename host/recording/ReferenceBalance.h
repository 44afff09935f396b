// The balance of the host references the plug-in holds. At the end of each
// file (when the next file begins, or when the import returns) every host
// object the plug-in acquired for it must have been released, and no Release
// may have found an object already at count 0.
#pragma once

#include "host/recording/HostCall.h"
#include "host/recording/HostObjects.h"

#include <cstdint>
#include <string>

class CReferenceBalance {
public:
    // The counts of objects now are the balance to come back to.
    explicit CReferenceBalance(const CHostObjects& objects);

    // What is out of balance, in words; empty when the counts are back.
    std::string Check() const;

    // The check at the end of a file: SetCurrentFile ends the previous one.
    // Empty for every other call.
    std::string OnCall(const HostCall& call) const;

private:
    const CHostObjects& m_objects;
    std::int64_t m_live;
    std::int64_t m_excessReleases;
};
