// Hosts that misbehave: operations that throw, a provider that hands out no
// converters, a target without a provider. Built on the recording host, so
// that the trace and the reference balance still hold for what does happen.
#pragma once

#include "host/recording/HostTarget.h"
#include "tests/support/TraceRecorder.h"

#include <functional>
#include <stdexcept>

// What a failing host operation throws.
class CHostFailure : public std::runtime_error {
public:
    CHostFailure() : std::runtime_error("the host failed") {}
};

// The nth call (counted from 1) of one host operation is to fail.
struct FailurePlan {
    HostOp op;
    int nth;
    int seen = 0;

    bool Due(HostOp call) { return call == op && ++seen == nth; }
};

// How a stand-in answers a request for a host object.
enum class Answer { Forward, Null, Fail };

// Stands in for a host provider: forwards to the real one, but may answer a
// request for a converter with null or fail it. It shares the real
// provider's count and goes with it.
class CProviderStandIn final : public Plugin::IConverterProvider {
public:
    using Policy = std::function<Answer(HostOp)>;

    CProviderStandIn(Plugin::IConverterProvider* real, Policy policy) : m_real(real), m_policy(std::move(policy)) {}

    void AddRef() override { m_real->AddRef(); }

    bool Release() override
    {
        if (!m_real->Release())
            return false;
        delete this;
        return true;
    }

    Plugin::IAngleConverter* GetAngleConverter(int formatCode) override
    {
        return Decide(HostOp::GetAngleConverter) ? m_real->GetAngleConverter(formatCode) : nullptr;
    }

    Plugin::IDistanceConverter* GetDistanceConverter(int formatCode) override
    {
        return Decide(HostOp::GetDistanceConverter) ? m_real->GetDistanceConverter(formatCode) : nullptr;
    }

private:
    // True to forward, false to answer null; throws to fail.
    bool Decide(HostOp op)
    {
        const Answer answer = m_policy(op);
        if (answer == Answer::Fail)
            throw CHostFailure();
        return answer == Answer::Forward;
    }

    Plugin::IConverterProvider* m_real;
    Policy m_policy;
};

// A target of the recording host whose provider is a stand-in, or none.
class CTargetStandIn final : public CHostTarget {
public:
    CTargetStandIn(CTraceRecorder& recorder, CProviderStandIn::Policy policy)
        : CHostTarget(recorder, recorder.Objects()), m_policy(std::move(policy))
    {
    }

    Plugin::IConverterProvider* GetConverterProvider() override
    {
        switch (m_policy(HostOp::GetConverterProvider)) {
        case Answer::Null:
            return nullptr;
        case Answer::Fail:
            throw CHostFailure();
        case Answer::Forward:
            break;
        }
        return new CProviderStandIn(CHostTarget::GetConverterProvider(), m_policy);
    }

private:
    CProviderStandIn::Policy m_policy;
};

// A recording host one of whose calls fails: calls on the target and the
// converters' Convert through the recorder, requests for host objects
// through the stand-ins. Release never fails: it runs as exceptions pass.
class CFailingHost final : public CTraceRecorder {
public:
    explicit CFailingHost(FailurePlan plan)
        : m_plan(plan), m_target(*this, [this](HostOp op) { return m_plan.Due(op) ? Answer::Fail : Answer::Forward; })
    {
    }

    void OnCall(const HostCall& call) override
    {
        CTraceRecorder::OnCall(call);
        if (!IsRequest(call.op) && call.op != HostOp::Release && m_plan.Due(call.op))
            throw CHostFailure();
    }

    Plugin::IImportTarget* Target() { return &m_target; }
    bool Failed() const { return m_plan.seen >= m_plan.nth; }

private:
    static bool IsRequest(HostOp op)
    {
        return op == HostOp::GetConverterProvider || op == HostOp::GetAngleConverter
            || op == HostOp::GetDistanceConverter;
    }

    FailurePlan m_plan;
    CTargetStandIn m_target;
};
