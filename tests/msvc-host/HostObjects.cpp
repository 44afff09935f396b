/*
 * Host-side objects the test host lends to the plug-in, each keeping count in the shared g_ledger
 * so the host can check they balance after a scenario. Host errors count themselves alive and
 * copied. The reference-counted provider and converters record their creation, AddRef and Release
 * calls. CTarget::Called counts every routed call and throws once, on the planned call. The
 * property list frees the choice texts it is given.
 */
#include "tests/msvc-host/HostObjects.h"

constinit CLedger g_ledger;

// m_self holds the object's own address, so Code() can tell a copy made by a constructor from one
// copied as bytes.
CHostError::CHostError(int code) : m_code(code), m_self(this)
{
    ++g_ledger.errorsLive;
}

// The copy points m_self at itself and is counted in errorCopies as well as errorsLive.
CHostError::CHostError(const CHostError& other) : m_code(other.m_code), m_self(this)
{
    ++g_ledger.errorsLive;
    ++g_ledger.errorCopies;
}

CHostError::~CHostError()
{
    --g_ledger.errorsLive;
}

namespace {

// A reference-counted host object, handed out with one reference.
template <class I>
class CCounted : public I {
public:
    CCounted() { ++g_ledger.created; }

    void AddRef() override
    {
        ++g_ledger.addRefs;
        ++m_references;
    }

    // True only when the last reference goes and the object deletes itself. A Release at zero
    // references is recorded as excess and deletes nothing. Example: one AddRef takes 1 to 2; the
    // first Release returns false, the second deletes.
    bool Release() override
    {
        ++g_ledger.releases;
        if (m_references == 0) {
            ++g_ledger.excessReleases;
            return false;
        }
        if (--m_references > 0)
            return false;
        ++g_ledger.destroyed;
        delete this;
        return true;
    }

protected:
    virtual ~CCounted() = default;

private:
    // Starts at one, so the receiver owns the object without calling AddRef.
    int m_references = 1;
};

// Every text reads as 1.
template <class I>
class CConverter final : public CCounted<I> {
public:
    explicit CConverter(CTarget& target) : m_target(target) {}

    bool Convert(const wchar_t*, double* value) override
    {
        m_target.Called(HostOp::Convert);
        *value = 1.0;
        return true;
    }

private:
    CTarget& m_target;
};

class CProvider final : public CCounted<Plugin::IConverterProvider> {
public:
    explicit CProvider(CTarget& target) : m_target(target) {}

    // Each call creates a new converter holding one reference, counted in created; the ledger
    // balances only if the plug-in releases it.
    Plugin::IAngleConverter* GetAngleConverter(int) override
    {
        return new CConverter<Plugin::IAngleConverter>(m_target);
    }

    Plugin::IDistanceConverter* GetDistanceConverter(int) override
    {
        return new CConverter<Plugin::IDistanceConverter>(m_target);
    }

private:
    CTarget& m_target;
};

} // namespace

void CTarget::Called(HostOp op)
{
    ++m_calls;
    m_pointNames += op == HostOp::SetPointName;
    m_conversions += op == HostOp::Convert;
    // m_planned advances only on the planned operation, and it keeps growing past call. With call
    // 2, only the second SetPointName throws.
    if (op != m_plan.op || ++m_planned != m_plan.call)
        return;
    switch (m_plan.thrown) {
    case Thrown::Int:
        throw 42;
    case Thrown::HostError:
        throw CHostError(7);
    case Thrown::RethrownHostError:
        try {
            throw CHostError(7);
        } catch (...) {
            throw;
        }
    case Thrown::AccessViolation:
        RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, nullptr);
    }
}

// The provider keeps this target, so its converters' Convert calls are counted and planned here
// too.
Plugin::IConverterProvider* CTarget::GetConverterProvider()
{
    ++m_calls;
    return new CProvider(*this);
}

// Frees each choice's text with SysFreeString, so every GetText must hand over a BSTR that the
// caller owns.
bool CPropertyList::AddComboProperty(int, bool, const wchar_t*, Plugin::IEnumerator<Plugin::IComboItem*>* choices, int)
{
    for (choices->Reset(); choices->HasCurrent(); choices->MoveNext())
        SysFreeString(choices->Current()->GetText());
    return true;
}

bool CPropertyList::GetValue(int, int* value)
{
    *value = 0;
    return true;
}
