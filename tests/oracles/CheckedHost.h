// A recording host that checks every import against CImportInvariants as the
// calls arrive, for the fuzzers and the tests of hostile input. It keeps what
// those ask about: the messages, the records announced, the values sent and a
// digest of each file's calls.
#pragma once

#include "sdk/Plugin.h"
#include "host/recording/RecordingHost.h"
#include "tests/oracles/ImportInvariants.h"

#include <cstdint>
#include <string>
#include <vector>

class CCheckedHost : public IHostCallSink {
public:
    CCheckedHost() : m_host(*this), m_invariants(m_host.Objects()) {}
    CCheckedHost(const CCheckedHost&) = delete;
    CCheckedHost& operator=(const CCheckedHost&) = delete;

    void OnCall(const HostCall& call) override;

    // Imports the files through the plug-in into this host's target, then
    // checks the end of the import. An exception passes unchecked.
    void Import(Plugin::IGroundBasedMIP& plugin, Plugin::IEnumerator<const wchar_t*>& files);

    Plugin::IImportTarget* Target() { return &m_host.Target(); }
    CHostObjects& Objects() { return m_host.Objects(); }

    const std::vector<std::string>& Faults() const { return m_invariants.Faults(); }
    // The paths of SetCurrentFile, in order.
    const std::vector<std::wstring>& Files() const { return m_files; }
    // The texts of ReportError, in order.
    const std::vector<std::wstring>& Messages() const { return m_messages; }
    // The records announced with SetCurrentRecord(0, 1, ...), over all files.
    std::size_t Records() const { return m_records; }
    // Every number sent to a target setter of one double, in order.
    const std::vector<double>& Values() const { return m_values; }
    // Per file, a digest of all its calls without the host objects' serial
    // ids: the same file imported twice gives the same digest.
    const std::vector<std::uint64_t>& FileDigests() const { return m_digests; }

private:
    void Digest(const HostCall& call);

    CRecordingHost m_host;
    CImportInvariants m_invariants;
    std::vector<std::wstring> m_files;
    std::vector<std::wstring> m_messages;
    std::size_t m_records = 0;
    std::vector<double> m_values;
    std::vector<std::uint64_t> m_digests;
};
