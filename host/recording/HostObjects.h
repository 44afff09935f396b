// The host objects the plug-in acquires during an import: the converter
// provider and its converters. Each gets the next serial id of the run and
// reports every call made on it.
#pragma once

#include "sdk/Converters.h"
#include "host/recording/HostCall.h"

#include <cstdint>

// What the host objects of one run share: the sink their calls go to, the
// serial ids, and the balance of references the plug-in holds.
class CHostObjects {
public:
    explicit CHostObjects(IHostCallSink& sink) : m_sink(sink) {}

    // A new converter provider carrying one reference for the caller; id
    // receives its serial id.
    Plugin::IConverterProvider* CreateProvider(int& id);

    IHostCallSink& Sink() { return m_sink; }
    int NextId() { return ++m_lastId; }
    // Objects created and not yet released to count 0.
    std::int64_t LiveObjects() const { return m_live; }
    // Release calls that found an object already at count 0.
    std::int64_t ExcessReleases() const { return m_excessReleases; }

    void OnCreated() { ++m_live; }
    void OnDestroyed() { --m_live; }
    void OnExcessRelease() { ++m_excessReleases; }

private:
    IHostCallSink& m_sink;
    int m_lastId = 0;
    std::int64_t m_live = 0;
    std::int64_t m_excessReleases = 0;
};
