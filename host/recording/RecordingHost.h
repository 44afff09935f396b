// The host of one run: its host objects and its import target, with every
// call the plug-in makes on either reported to one sink, and the balance of
// host references counted from the start of the run.
#pragma once

#include "host/recording/HostCall.h"
#include "host/recording/HostObjects.h"
#include "host/recording/HostTarget.h"
#include "host/recording/ReferenceBalance.h"

class CRecordingHost {
public:
    // The sink is not called before the plug-in makes its first call.
    explicit CRecordingHost(IHostCallSink& sink) : m_objects(sink), m_target(sink, m_objects) {}
    CRecordingHost(const CRecordingHost&) = delete;
    CRecordingHost& operator=(const CRecordingHost&) = delete;

    Plugin::IImportTarget& Target() { return m_target; }
    CHostObjects& Objects() { return m_objects; }
    const CReferenceBalance& Balance() const { return m_balance; }

private:
    CHostObjects m_objects;
    CHostTarget m_target;
    CReferenceBalance m_balance{m_objects};
};
