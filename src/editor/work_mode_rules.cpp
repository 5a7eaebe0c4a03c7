/*
 * Keeps the work mode settings within their rules: numbers are clamped to the limits in
 * work_mode_rules.h, the siren time never becomes 0:00, a mode change applies that mode's
 * defaults, and the arming source is read from and written through the arming record.
 */
#include "editor/work_mode_rules.h"

#include "dialogs/edit_key.h"
#include "model/model_operations.h"

#include <algorithm>

namespace skarvion {

namespace {

// Clamps before narrowing to Byte, so an out-of-range value takes the nearest limit instead of
// wrapping: 300 for the entry time becomes 16.
Byte bounded(int value, int lowest, int highest) {
    return static_cast<Byte>(std::clamp(value, lowest, highest));
}

// Runs after either part of the siren time is set, so 0 minutes and 0 seconds become 0:01.
void keepSirenSounding(ConfigurationModel& model) {
    if (model.SirenMinutes == 0 && model.SirenSeconds == 0) model.SirenSeconds = 1;
}

} // namespace

// The mode is stored before the chosen mode's defaults are applied to the inputs and outputs.
bool SetOperatingMode(ConfigurationModel& model, Byte mode) {
    if (mode != StandaloneMode && mode != ControlPanelMode) return false;
    if (model.OperatingMode == mode) return false;
    model.OperatingMode = mode;
    if (mode == ControlPanelMode)
        EnterControlPanelMode(model);
    else
        EnterStandaloneMode(model);
    return true;
}

bool ModeChangeAgreed(const ConfigurationModel& model, Byte mode, const YesNoAsker& ask) {
    if (mode != StandaloneMode && mode != ControlPanelMode) return false;
    if (model.OperatingMode == mode) return false;
    return ask("MESSAGE_WORK_MODE");
}

void SetEntryTime(ConfigurationModel& model, int tensOfSeconds) {
    model.EntryTime = bounded(tensOfSeconds, 0, MaxEntryTime);
}

void SetExitTime(ConfigurationModel& model, int tensOfSeconds) {
    model.ExitTime = bounded(tensOfSeconds, MinExitTime, MaxExitTime);
}

bool EntryTimeApplies(const ConfigurationModel& model) {
    return model.input(2).ZoneType != ZoneWalkThrough;
}

int ShownEntryTime(const ConfigurationModel& model) {
    return EntryTimeApplies(model) ? model.EntryTime : 0;
}

void SetSirenMinutes(ConfigurationModel& model, int minutes) {
    model.SirenMinutes = bounded(minutes, 0, MaxSirenMinutes);
    keepSirenSounding(model);
}

void SetSirenSeconds(ConfigurationModel& model, int seconds) {
    model.SirenSeconds = bounded(seconds, 0, MaxSirenSeconds);
    keepSirenSounding(model);
}

void SetArmingByInput1(ConfigurationModel& model, bool byInput1) {
    if (byInput1)
        SelectArmingByInput1(model);
    else
        SelectArmingOther(model);
}

// Input 1 means a SignalType of 0 in the arming record; any other value counts as arming by key.
bool ArmingByInput1(const ConfigurationModel& model) {
    return model.arm().SignalType == 0;
}

bool AccountKeyAccepted(QChar key) {
    return key == BackspaceKey || (key >= u'0' && key <= u'9');
}

} // namespace skarvion
