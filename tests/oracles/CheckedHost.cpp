/*
 * Feeds each host call first to CImportInvariants, then into this host's records. A SetCurrentFile
 * call opens a new file entry and an FNV-1a digest seeded with the offset basis. Every later call,
 * that one included, is mixed into the last digest.
 */
#include "tests/oracles/CheckedHost.h"

#include <cstring>
#include <string_view>

namespace {

constexpr std::uint64_t kFnvOffsetBasis = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// FNV-1a over the bytes of a value.
void Mix(std::uint64_t& digest, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        digest = (digest ^ bytes[i]) * kFnvPrime;
}

void MixText(std::uint64_t& digest, std::wstring_view text)
{
    // The length goes in before the characters, so text and text2 split as "ab","c" and as
    // "a","bc" digest differently.
    const std::size_t length = text.size();
    Mix(digest, &length, sizeof length);
    Mix(digest, text.data(), text.size() * sizeof(wchar_t));
}

bool IsTargetSetterOfDouble(HostOp op)
{
    const HostOpInfo& info = Describe(op);
    // Picks the calls whose numbers Values keeps: target setters that take one double.
    return info.callee == HostCallee::Target && info.args == HostArgs::Double;
}

} // namespace

void CCheckedHost::OnCall(const HostCall& call)
{
    m_invariants.OnCall(call);
    if (call.op == HostOp::SetCurrentFile) {
        m_files.emplace_back(call.text);
        m_digests.push_back(kFnvOffsetBasis);
    }
    Digest(call);
    if (call.op == HostOp::ReportError)
        m_messages.emplace_back(call.text);
    else if (call.op == HostOp::SetCurrentRecord && call.number >= 0)
        ++m_records;
    else if (IsTargetSetterOfDouble(call.op))
        m_values.push_back(call.number);
}

void CCheckedHost::Import(Plugin::IGroundBasedMIP& plugin, Plugin::IEnumerator<const wchar_t*>& files)
{
    plugin.Import(&files, Target());
    m_invariants.OnImportEnd();
}

void CCheckedHost::Digest(const HostCall& call)
{
    // Calls before the first SetCurrentFile belong to no file and are not digested.
    if (m_digests.empty())
        return;
    std::uint64_t& digest = m_digests.back();
    Mix(digest, &call.op, sizeof call.op);
    MixText(digest, call.text);
    MixText(digest, call.text2);
    Mix(digest, &call.number, sizeof call.number);
    Mix(digest, &call.flag, sizeof call.flag);
}
