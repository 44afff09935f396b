// A recording host whose calls are kept as trace lines, with the balance of
// host references checked at the end of each file: the test fails when the
// plug-in still holds a host object as the next file begins or as the
// recorder goes.
#pragma once

#include "host/recording/RecordingHost.h"

#include <string>
#include <vector>

class CTraceRecorder : public IHostCallSink {
public:
    CTraceRecorder() : m_host(*this) {}
    CTraceRecorder(const CTraceRecorder&) = delete;
    CTraceRecorder& operator=(const CTraceRecorder&) = delete;
    ~CTraceRecorder();

    void OnCall(const HostCall& call) override;

    Plugin::IImportTarget* Target() { return &m_host.Target(); }
    CHostObjects& Objects() { return m_host.Objects(); }

    // Every call so far, as trace lines.
    const std::vector<std::string>& Lines() const { return m_lines; }
    // The calls on the target alone, without the host objects' own calls
    // (GetAngleConverter, GetDistanceConverter, Convert, AddRef, Release).
    std::vector<std::string> TargetLines() const;
    void Clear()
    {
        m_lines.clear();
        m_onTarget.clear();
    }

private:
    std::vector<std::string> m_lines;
    std::vector<bool> m_onTarget;
    CRecordingHost m_host;
};
