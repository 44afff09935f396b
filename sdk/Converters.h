// Value converters and the provider that hands them out.
#pragma once

#include "sdk/RefCounted.h"

namespace Plugin {

// Reads a text as an angle. The host supplies these; the plug-in wraps them.
class IAngleConverter : public IRefCounted {
public:
    // True with *value written when the text could be read; otherwise false
    // and *value untouched. text is valid only during the call.
    virtual bool Convert(const wchar_t* text, double* value) = 0;

protected:
    ~IAngleConverter() = default;
};

// Reads a text as a length; the same contract as IAngleConverter.
class IDistanceConverter : public IRefCounted {
public:
    virtual bool Convert(const wchar_t* text, double* value) = 0;

protected:
    ~IDistanceConverter() = default;
};

// The host's source of converters, chosen by format code: angles 1
// (degrees-minutes-seconds), 3 and 4 (three whole digits and a fraction);
// distances 0. Each converter returned carries one reference for the caller.
class IConverterProvider : public IRefCounted {
public:
    virtual IAngleConverter* GetAngleConverter(int formatCode) = 0;
    virtual IDistanceConverter* GetDistanceConverter(int formatCode) = 0;

protected:
    ~IConverterProvider() = default;
};

} // namespace Plugin
