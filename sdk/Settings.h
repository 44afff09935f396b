// The host's settings store, lent to LoadSettings and SaveSettings: the
// plug-in calls it during that call, on its thread. key is the plug-in's
// text, valid only during the call.
#pragma once

namespace Plugin {

class ISettingsReader {
public:
    virtual void Reserved1() {}
    // The stored value of key, or defaultValue when none is stored.
    virtual int ReadInt(const wchar_t* key, int defaultValue) = 0;

protected:
    ~ISettingsReader() = default;
};

class ISettingsWriter {
public:
    virtual void Reserved1() {}
    // Stores value under key.
    virtual void WriteInt(const wchar_t* key, int value) = 0;

protected:
    ~ISettingsWriter() = default;
};

} // namespace Plugin
