/*
 * Covers three editor rules: the heading of a channel page, which names the input or, for the
 * arming record, takes the arming heading given; the switch of arming texts between Russian and
 * English, which also sets the language flag; and when the alarm AND/OR condition applies.
 */
#include "editor/channel_rules.h"

#include "model/model_operations.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

using namespace skarvion;
using namespace skarvion::testing;

TEST(ChannelRules, HeadingsNameTheInputOrTheArmingReport) {
    const LanguageTexts texts;
    EXPECT_EQ(ChannelPageHeading(texts, "CAPTIONPAGECLIPSET", 3, ArmingClipHeading),
              cp1251("CLIP настройки Вход 3"));
    // Input 5 is the arming record, so the heading passed last is used in place of the input
    // number.
    EXPECT_EQ(ChannelPageHeading(texts, "CAPTIONPAGEDATASET", 5, ArmingDataHeading),
              cp1251("DATA о постановке/снятии"));
    EXPECT_EQ(ChannelPageHeading(texts, "CAPTIONPAGESMSTEXT", 5, ArmingSmsHeading),
              cp1251("Текст SMS о постановке/снятии"));
}

TEST(ChannelRules, ArmingTextsFollowTheLanguageBox) {
    ConfigurationModel m = StartupModel();
    SetArmingTextsRussian(m, false);
    EXPECT_EQ(m.arm().RussianTexts, 0);
    EXPECT_EQ(m.arm().AlarmText, "ARMED");
    EXPECT_EQ(m.arm().RestoreText, "DISARMED");
    // Switching back restores the Russian texts, encoded as CP1251.
    SetArmingTextsRussian(m, true);
    EXPECT_EQ(m.arm().RussianTexts, 1);
    EXPECT_EQ(m.arm().AlarmText, cp1251("Постановка"));
    EXPECT_EQ(m.arm().RestoreText, cp1251("Снятие"));
}

TEST(ChannelRules, AlarmConditionNeedsASecondOrThirdPhone) {
    InputRecord in;
    in.AlarmPhones = {4, 0, 0};
    EXPECT_FALSE(AlarmConditionApplies(in));
    // A third phone alone, with the second empty, is enough for the condition.
    in.AlarmPhones = {4, 0, 2};
    EXPECT_TRUE(AlarmConditionApplies(in));
}
