/*
 * Picks the instrument a file is read as and the device warning that goes with it. ChooseDevice
 * runs no trial when detection is off; otherwise it runs GuessDevice and hands the guess to
 * Choose. Choose ranks a ruling setting, then a clear guess, then a likelier guess, then the
 * setting, then the 3TA5. LengthWarning is given the length evidence afterwards and warns only for
 * a file read as the 3TA5.
 */
#include "host/cli/commands/DeviceChoice.h"

#include "host/cli/checks/DeviceDetection.h"

#include "resources/Instruments.h"

#include "platform/Utf8.h"

namespace {

std::string NameOf(int type)
{
    return Platform::ToUtf8(DeviceType::Name(type));
}

Warning DeviceWarning(std::string message)
{
    return {WarningKind::Device, std::nullopt, std::nullopt, std::move(message)};
}

// --device, or a saved setting that detection does not overrule.
bool SettingRules(const DeviceSetting& setting)
{
    // A setting rules when it names a type and either detection is off or clear evidence does not
    // beat it; a setting with detectionWins set yields to a clear guess.
    return setting.type && (!setting.detect || !setting.detectionWins);
}

std::string AsTheSettingAsks(const DeviceSetting& setting)
{
    return std::string("as ") + setting.source + " asks";
}

// The instrument the file is read as, and why, where the file does not say it
// clearly or the setting overrules it.
std::pair<int, std::string> Choose(const DeviceGuess& guess, const DeviceSetting& setting)
{
    if (SettingRules(setting))
        return {*setting.type, AsTheSettingAsks(setting)};
    if (guess.device)
        return {*guess.device, ""};
    if (guess.likelier)
        return {*guess.likelier, "which reads fewer values that do not make sense"};
    if (setting.type)
        return {*setting.type, std::string("as ") + setting.source + " has it"};
    return {DeviceType::k3TA5, "by default"};
}

} // namespace

DeviceChoice ChooseDevice(CLoadedPlugin& plugin, const std::wstring& path, const DeviceSetting& setting)
{
    // Without detection no guess is made and nothing is warned; with no type given the 3TA5 is
    // used.
    if (!setting.detect)
        return {setting.type.value_or(DeviceType::k3TA5), std::nullopt};
    const DeviceGuess guess = GuessDevice(plugin, path);
    const auto [type, reason] = Choose(guess, setting);
    // No warning when the guess found no evidence or its clear device is the one chosen.
    if (guess.evidence.empty() || (guess.device && *guess.device == type))
        return {type, std::nullopt};
    const std::string read = "; read as the " + NameOf(type) + " " + reason;
    if (guess.device)
        return {type, DeviceWarning("this looks like a " + NameOf(*guess.device) + " file (" + guess.evidence + ")"
                                    + read)};
    // A likelier guess equal to the choice falls through to the uncertain warning below.
    if (guess.likelier && *guess.likelier != type)
        return {type, DeviceWarning("this is more likely a " + NameOf(*guess.likelier) + " file ("
                                    + guess.evidence + ")" + read)};
    return {type, DeviceWarning("cannot tell the instrument for certain (" + guess.evidence + ")" + read)};
}

std::optional<Warning> LengthWarning(const CLengthEvidence& lengths, int type, const DeviceSetting& setting)
{
    // Only a file read as the 3TA5 whose lines only a 4TA5 record fills gets this warning.
    if (type != DeviceType::k3TA5 || !lengths.Found())
        return std::nullopt;
    const std::string reason = SettingRules(setting) ? AsTheSettingAsks(setting) : "as its first lines pointed to";
    return DeviceWarning("this looks like a 4TA5 file (" + lengths.Text() + "); read as the 3TA5 " + reason);
}
