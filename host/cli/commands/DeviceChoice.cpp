#include "host/cli/commands/DeviceChoice.h"

#include "host/cli/checks/DeviceDetection.h"

#include "resources/Instruments.h"

#include "platform/Utf8.h"

namespace {

std::string NameOf(int type)
{
    return Platform::ToUtf8(DeviceName(type));
}

Warning DeviceWarning(std::string message)
{
    return {WarningKind::Device, std::nullopt, std::nullopt, std::move(message)};
}

} // namespace

DeviceChoice ChooseDevice(CLoadedPlugin& plugin, const std::filesystem::path& file, const DeviceSetting& setting)
{
    const DeviceGuess guess = GuessDevice(plugin, file);
    if (setting.detect) {
        if (guess.device)
            return {*guess.device, std::nullopt};
        const int fallback = setting.type.value_or(DeviceType::k3TA5);
        if (guess.evidence.empty())
            return {fallback, std::nullopt};
        return {fallback, DeviceWarning("cannot tell the instrument (" + guess.evidence + "); read as the "
                                        + NameOf(fallback))};
    }
    const int type = setting.type.value_or(DeviceType::k3TA5);
    if (!guess.device || NameOf(*guess.device) == NameOf(type))
        return {type, std::nullopt};
    return {type, DeviceWarning("this looks like a " + NameOf(*guess.device) + " file (" + guess.evidence
                                + "); read as the " + NameOf(type) + " as " + setting.source + " asks")};
}
