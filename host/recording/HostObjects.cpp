#include "host/recording/HostObjects.h"

#include "host/recording/ValueReading.h"

#include <memory>
#include <new>
#include <optional>
#include <string_view>

namespace {

using Reader = TextReading (*)(const wchar_t*);

// Reference counting of a host object: count 1 at birth (the reference
// handed to the plug-in), destroyed at 0.
template <class I>
class CHostObject : public I {
public:
    int Id() const { return m_id; }

    void AddRef() override
    {
        Report(HostOp::AddRef);
        ++m_count;
    }

    bool Release() override
    {
        Report(HostOp::Release);
        if (m_count <= 0) {
            m_objects.OnExcessRelease();
            return false;
        }
        if (--m_count > 0)
            return false;
        delete this;
        return true;
    }

protected:
    explicit CHostObject(CHostObjects& objects) : m_objects(objects), m_id(objects.NextId())
    {
        m_objects.OnCreated();
    }
    virtual ~CHostObject() { m_objects.OnDestroyed(); }

    void Report(HostOp op, std::wstring_view text = {}, double number = 0.0, bool flag = false)
    {
        HostCall call{op};
        call.text = text;
        call.number = number;
        call.flag = flag;
        call.id = m_id;
        m_objects.Sink().OnCall(call);
    }

    CHostObjects& Objects() { return m_objects; }

private:
    CHostObjects& m_objects;
    int m_id;
    int m_count = 1;
};

// A converter that reads texts with one of the host's readers; without a
// reader it reads nothing.
template <class I>
class CHostConverter final : public CHostObject<I> {
public:
    CHostConverter(CHostObjects& objects, Reader reader) : CHostObject<I>(objects), m_reader(reader) {}

    // The plug-in asks for a new converter nearly every record and then
    // releases the one it had: the block of that one serves the next. Host
    // objects are made and released on the thread that runs the import, as
    // their counts are, so the block is kept without the atomic exchanges
    // that cost these two calls more than all their other work.
    static void* operator new(std::size_t bytes)
    {
        return s_spare ? s_spare.release() : ::operator new(bytes);
    }
    static void operator delete(void* block, std::size_t) noexcept
    {
        if (s_spare)
            ::operator delete(block);
        else
            s_spare.reset(block);
    }

    bool Convert(const wchar_t* text, double* value) override
    {
        // The reader counts the text's length for the report as it reads.
        TextReading read;
        if (text)
            read = m_reader ? m_reader(text) : TextReading{std::nullopt, TextView(text).size()};
        if (read.value)
            *value = *read.value;
        this->Report(HostOp::Convert, {text, read.length}, 0.0, read.value.has_value());
        return read.value.has_value();
    }

private:
    struct FreeBlock {
        void operator()(void* block) const { ::operator delete(block); }
    };
    static inline std::unique_ptr<void, FreeBlock> s_spare;

    Reader m_reader;
};

Reader AngleReader(int formatCode)
{
    switch (formatCode) {
    case 1: return ReadDmsAngle;
    case 3: return ReadDecimalAngle;
    case 4: return ReadGonAngle;
    default: return nullptr;
    }
}

class CHostProvider final : public CHostObject<Plugin::IConverterProvider> {
public:
    explicit CHostProvider(CHostObjects& objects) : CHostObject(objects) {}

    Plugin::IAngleConverter* GetAngleConverter(int formatCode) override
    {
        auto* converter = new CHostConverter<Plugin::IAngleConverter>(Objects(), AngleReader(formatCode));
        ReportCreation(HostOp::GetAngleConverter, formatCode, converter->Id());
        return converter;
    }

    Plugin::IDistanceConverter* GetDistanceConverter(int formatCode) override
    {
        auto* converter =
            new CHostConverter<Plugin::IDistanceConverter>(Objects(), formatCode == 0 ? ReadDistance : nullptr);
        ReportCreation(HostOp::GetDistanceConverter, formatCode, converter->Id());
        return converter;
    }

private:
    void ReportCreation(HostOp op, int formatCode, int newId)
    {
        HostCall call{op};
        call.number = formatCode;
        call.id = newId;
        Objects().Sink().OnCall(call);
    }
};

} // namespace

Plugin::IConverterProvider* CHostObjects::CreateProvider(int& id)
{
    auto* provider = new CHostProvider(*this);
    id = provider->Id();
    return provider;
}
