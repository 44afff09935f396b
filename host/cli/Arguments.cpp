/*
 * Turns a command-line argument into the wide path the plug-in receives.
 */
#include "host/cli/Arguments.h"

#include "platform/Utf8.h"

std::wstring WidePath(std::string_view argument)
{
    return Platform::FromUtf8(argument);
}
