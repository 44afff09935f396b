/*
 * Compares the run's object counts with those taken at construction, so objects created before the
 * balance was made do not count against the plug-in.
 */
#include "host/recording/ReferenceBalance.h"

CReferenceBalance::CReferenceBalance(const CHostObjects& objects)
    : m_objects(objects), m_live(objects.LiveObjects()), m_excessReleases(objects.ExcessReleases())
{
}

std::string CReferenceBalance::Check() const
{
    std::string fault;
    // Example: 5 objects live at the start and 7 now gives "2 host object(s) still held".
    if (const std::int64_t held = m_objects.LiveObjects() - m_live; held != 0)
        fault = std::to_string(held) + " host object(s) still held";
    if (const std::int64_t excess = m_objects.ExcessReleases() - m_excessReleases; excess != 0) {
        if (!fault.empty())
            fault += "; ";
        fault += std::to_string(excess) + " Release call(s) on an object at count 0";
    }
    return fault;
}

std::string CReferenceBalance::OnCall(const HostCall& call) const
{
    return call.op == HostOp::SetCurrentFile ? Check() : std::string();
}
