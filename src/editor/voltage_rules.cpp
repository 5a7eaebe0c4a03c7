/*
 * Holds the model rules for the supply-voltage tests: switching the battery (DC) and mains (AC)
 * tests, picking the SMS and DATA report channels with two phone references each, and the fixed
 * figures and SMS texts the pages display. VoltMethods is the bit set of active channels that
 * these functions share with the test flags. Phone references are phone-book slots, and 0 means no
 * phone. The functions keep the flags, channel bits and phones in step: unchecking a channel
 * zeroes its phones, and when the other test is off any test change resets the channel bits.
 */
#include "editor/voltage_rules.h"

namespace skarvion {

namespace {

Flag& testFlag(ConfigurationModel& model, SupplyTest test) {
    return test == SupplyTest::Battery ? model.DcTestEnabled : model.AcTestEnabled;
}

// Zeroes the two phone references of both the DATA and the SMS channel.
void clearAllPhones(ConfigurationModel& model) {
    model.VoltDataPhone1 = 0;
    model.VoltDataPhone2 = 0;
    model.VoltSmsPhone1 = 0;
    model.VoltSmsPhone2 = 0;
}

// A reference to an entry without a number is no phone.
void dropEmpty(const ConfigurationModel& model, PhoneRef& reference) {
    // Zero stays zero; a nonzero slot that PhoneUsed rejects becomes zero.
    if (reference != 0 && !PhoneUsed(model, reference)) reference = 0;
}

// A first phone for a channel that has none: the lowest used entry, else
// one asked for in slot 1 (with no entry in use, the first empty slot).
// 0 when none can be had.
PhoneRef newFirstPhone(ConfigurationModel& model, const PhoneAsker& ask) {
    const std::vector<int> used = UsedPhoneSlots(model);
    if (!used.empty()) return static_cast<PhoneRef>(used.front());
    constexpr int slot = 1;
    // With no used slot and no asker, the model is left alone and 0 is returned. Otherwise
    // EnterPhone is asked for slot 1, and slot 1 is returned only if it succeeds.
    if (!ask) return 0;
    return EnterPhone(model, slot, true, ask) ? PhoneRef{slot} : PhoneRef{0};
}

} // namespace

void SetSupplyTestEnabled(ConfigurationModel& model, SupplyTest test, bool on) {
    testFlag(model, test) = on ? 1 : 0;
    const SupplyTest other = test == SupplyTest::Battery ? SupplyTest::Mains : SupplyTest::Battery;
    // While the other test is on, the channels and phones are kept. If mains is on and battery is
    // switched off, only DcTestEnabled changes. Otherwise VoltMethods is reset even when switching
    // on; only switching off also clears the four phones.
    if (testFlag(model, other)) return;
    model.VoltMethods = 0;
    if (!on) clearAllPhones(model);
}

void CompactPhonePair(PhoneRef& first, PhoneRef& second) {
    // Only an empty first phone with a set second phone changes: (0, 3) becomes (3, 0), while (2,
    // 0), (2, 3) and (0, 0) stay as they are.
    if (first != 0 || second == 0) return;
    first = second;
    second = 0;
}

// Any channel other than MethodData maps to the SMS phones, and any `which` other than 1 gives the
// second phone.
PhoneRef& VoltagePhone(ConfigurationModel& model, Byte channel, int which) {
    if (channel == MethodData) return which == 1 ? model.VoltDataPhone1 : model.VoltDataPhone2;
    return which == 1 ? model.VoltSmsPhone1 : model.VoltSmsPhone2;
}

PhoneRef VoltagePhone(const ConfigurationModel& model, Byte channel, int which) {
    if (channel == MethodData) return which == 1 ? model.VoltDataPhone1 : model.VoltDataPhone2;
    return which == 1 ? model.VoltSmsPhone1 : model.VoltSmsPhone2;
}

bool SetVoltageChannel(ConfigurationModel& model, Byte channel, bool checked,
                       const PhoneAsker& ask) {
    // Other bits, CLIP included, leave the model untouched and return false.
    if (channel != MethodSms && channel != MethodData) return false;
    PhoneRef& phone1 = VoltagePhone(model, channel, 1);
    PhoneRef& phone2 = VoltagePhone(model, channel, 2);
    if (!checked) {
        // Unchecking the only active channel also switches both tests off. If VoltMethods is
        // MethodSms and SMS is unchecked, both flags clear; with DATA also set, the tests stay on.
        if (model.VoltMethods == channel) {
            model.DcTestEnabled = 0;
            model.AcTestEnabled = 0;
        }
        model.VoltMethods = static_cast<Byte>(model.VoltMethods & ~channel);
        phone1 = 0;
        phone2 = 0;
        return false;
    }
    // The work is done on copies, so the stored references are written only once a first phone has
    // been found.
    PhoneRef first = phone1;
    PhoneRef second = phone2;
    dropEmpty(model, first);
    dropEmpty(model, second);
    CompactPhonePair(first, second);
    if (first == 0) first = newFirstPhone(model, ask);
    // Without a phone, the result reports whether the channel bit was already set, and the
    // channel's bits and references keep their earlier values.
    if (first == 0) return (model.VoltMethods & channel) != 0;
    phone1 = first;
    phone2 = second;
    model.VoltMethods = static_cast<Byte>(model.VoltMethods | channel);
    // Checking a channel switches the battery test on; the mains flag is not touched.
    model.DcTestEnabled = 1;
    return true;
}

const SupplyTestFigures& FixedSupplyFigures(SupplyTest test) {
    // Members in order are the alarm voltage, restore voltage, alarm delay and restore delay, as
    // text with a decimal comma. The mains figures have no voltages, which is why the settings
    // page shows only delay rows for them.
    static const SupplyTestFigures battery{"10,5", "12,0", "60", "60"};
    static const SupplyTestFigures mains{nullptr, nullptr, "600", "60"};
    return test == SupplyTest::Battery ? battery : mains;
}

// Each entry gives the memo name, label name, label text key and fixed message. The order is DC
// event, DC restore, AC event, AC restore, which the SMS page lays out as a 2 by 2 grid.
const SupplySmsText SupplySmsTexts[SupplySmsTextCount] = {
    {"Memo10", "VCLabel1", "VOLT_EVMES_DC_C", "Battery discharged"},
    {"Memo11", "VCLabel2", "VOLT_RSMES_DC_C", "Norm Battery Level"},
    {"Memo12", "VCLabel3", "VOLT_EVMES_AC_C", "Power AC 220V Loss"},
    {"Memo13", "VCLabel4", "VOLT_RSMES_AC_C", "Power AC 220V Restore"},
};

} // namespace skarvion
