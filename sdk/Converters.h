// Value converters and the provider that hands them out. The plug-in calls
// them on the thread of the Import that obtained them, during that call; the
// host may call the plug-in back from inside, as from any callback.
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

// Reads a text as a length.
class IDistanceConverter : public IRefCounted {
public:
    // The same contract as IAngleConverter::Convert.
    virtual bool Convert(const wchar_t* text, double* value) = 0;

protected:
    ~IDistanceConverter() = default;
};

// The host's source of converters, chosen by format code: angles 1
// (degrees-minutes-seconds), 3 and 4 (three whole digits and a fraction);
// distances 0. Each converter returned carries one reference for the caller.
class IConverterProvider : public IRefCounted {
public:
    // The angle converter of formatCode, with one reference for the caller.
    virtual IAngleConverter* GetAngleConverter(int formatCode) = 0;
    // The distance converter of formatCode, with one reference for the caller.
    virtual IDistanceConverter* GetDistanceConverter(int formatCode) = 0;

protected:
    ~IConverterProvider() = default;
};

} // namespace Plugin
