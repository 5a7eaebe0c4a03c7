#pragma once

// Small rules of the channel pages of an input record: their headings, the
// ALARM condition, and the arming texts of record 5 in Russian or English.

#include "locale/language_texts.h"
#include "model/configuration_model.h"

namespace skarvion {

// Language keys of the headings of the arming record's channel pages.
inline constexpr const char* ArmingAlarmHeading = "PAGE_ARM_ALARM"; // "ALARM о постановке"
inline constexpr const char* ArmingClipHeading = "PAGE_ARM_CLIP"; // "CLIP о постановке/снятии"
inline constexpr const char* ArmingDataHeading = "PAGE_ARM_DATA"; // "DATA о постановке/снятии"
inline constexpr const char* ArmingSmsHeading = "PAGE_ARM_SMS"; // "Текст SMS о постановке/..."
inline constexpr const char* ArmingReportHeading =
    "PAGE_ARM_REPORT"; // "Способ отправки отчета о ..."

// A channel page heading: the text of `formatKey` ("CLIP настройки %s") with
// "Вход n" for input 1..4; the text of `armingHeadingKey` for record 5.
Text ChannelPageHeading(const LanguageTexts& texts, const char* formatKey, int input,
                        const char* armingHeadingKey);

// The OR/AND choice between the ALARM phones applies while a second or
// third phone is chosen.
bool AlarmConditionApplies(const InputRecord& record);

// The "Русский" box of the arming record: the arming and disarming texts in
// Russian ("Постановка", "Снятие") or English ("ARMED", "DISARMED").
void SetArmingTextsRussian(ConfigurationModel& model, bool russian);

} // namespace skarvion
