#include "editor/channel_rules.h"

#include <string>

namespace skarvion {

namespace {

const Text RussianArming = "\xCF\xEE\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE0"; // "Постановка"
const Text RussianDisarming = "\xD1\xED\xFF\xF2\xE8\xE5";              // "Снятие"

// Replaces the first "%s" or "%d" of a language text. Texts come from
// language files, so they are never handed to printf.
Text fillPlaceholder(const Text& format, const Text& value) {
    for (std::size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] == '%' && (format[i + 1] == 's' || format[i + 1] == 'd'))
            return format.substr(0, i) + value + format.substr(i + 2);
    }
    return format;
}

} // namespace

Text ChannelPageHeading(const LanguageTexts& texts, const char* formatKey, int input,
                        const char* armingHeadingKey) {
    if (input == ArmingRecord) return texts.text(armingHeadingKey);
    const Text owner = fillPlaceholder(texts.text("CAPTIONPAGESMSTEXTEx4"), std::to_string(input));
    return fillPlaceholder(texts.text(formatKey), owner);
}

bool AlarmConditionApplies(const InputRecord& record) {
    return record.AlarmPhones[1] != 0 || record.AlarmPhones[2] != 0;
}

void SetArmingTextsRussian(ConfigurationModel& model, bool russian) {
    InputRecord& arm = model.arm();
    arm.RussianTexts = russian ? 1 : 0;
    arm.AlarmText = russian ? RussianArming : Text("ARMED");
    arm.RestoreText = russian ? RussianDisarming : Text("DISARMED");
}

} // namespace skarvion
