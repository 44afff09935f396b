/*
 * Builds a HostCall for each import-target call and hands it to the sink; texts are views of the
 * plug-in's strings, valid only during OnCall.
 */
#include "host/recording/HostTarget.h"

Plugin::IConverterProvider* CHostTarget::GetConverterProvider()
{
    HostCall call{HostOp::GetConverterProvider};
    // The provider is made before the report so that the call carries its new id.
    Plugin::IConverterProvider* provider = m_objects.CreateProvider(call.id);
    m_sink.OnCall(call);
    return provider;
}

void CHostTarget::SetOrientation(const wchar_t* station, const wchar_t* backsight)
{
    HostCall call{HostOp::SetOrientation};
    call.text = TextView(station);
    call.text2 = TextView(backsight);
    m_sink.OnCall(call);
}

void CHostTarget::SetAngleMode(bool mode)
{
    HostCall call{HostOp::SetAngleMode};
    call.flag = mode;
    m_sink.OnCall(call);
}

void CHostTarget::Text(HostOp op, const wchar_t* text)
{
    HostCall call{op};
    call.text = TextView(text);
    m_sink.OnCall(call);
}

void CHostTarget::Number(HostOp op, double value)
{
    HostCall call{op};
    call.number = value;
    m_sink.OnCall(call);
}
