/*
 * Checks the model operations against literal expectations. It covers the start-up values
 * StartupModel gives and which fields ResetModel keeps or clears. It also covers what switching
 * between control-panel and standalone operation does to inputs and outputs, how the arming source
 * moves input 1, how account characters spread into event codes, and how changing a zone type
 * shifts the other inputs. Each test starts from StartupModel or the FullyConfiguredModel fixture
 * and compares single fields or whole models through ModelsEqual. The mode tests set OperatingMode
 * themselves before calling the matching Enter function.
 */
#include "model/model_operations.h"

#include "model_fixtures.h"

#include <gtest/gtest.h>

using namespace skarvion;
using skarvion::testing::cp1251;
using skarvion::testing::ModelsEqual;

// TestEventCode and DcEventCode both begin with the account "1111"; the AccountNumber test relies
// on this when it shows that only one of them follows an account change.
TEST(ResetModel, GivesTheDocumentedDefaults) {
    const ConfigurationModel m = StartupModel();
    EXPECT_EQ(m.AccountNumber, "1111");
    EXPECT_EQ(m.TestEventCode, "111160200000");
    EXPECT_EQ(m.DcEventCode, "111130200000");
    EXPECT_EQ(m.AcEventCode, "301");
    EXPECT_EQ(m.TestMinutes, 1);
    EXPECT_EQ(m.TestPriorities, (std::array<Byte, 3>{2, 1, 3}));
    EXPECT_EQ(m.GsmPriorities, (std::array<Byte, 3>{3, 1, 2}));
    EXPECT_EQ(m.GsmClipPhone2Used, 1);
    // phone() counts entries from 1 to 40, while JSON paths elsewhere count PhoneBook from 0, so
    // phone(1) is PhoneBook[0].
    EXPECT_EQ(m.phone(1).Name, "NAME1");
    EXPECT_EQ(m.phone(40).Name, "NAME40");
    EXPECT_EQ(m.phone(40).Empty, 1);
    EXPECT_EQ(m.PinCode.size(), 4u);

    for (int n = 1; n <= 4; ++n) {
        const InputRecord& rec = m.input(n);
        EXPECT_EQ(rec.Number, n);
        EXPECT_EQ(rec.Enabled, 0);
        EXPECT_EQ(rec.ReactionTime, 4);
        EXPECT_EQ(rec.ClipPhone2Used, 1);
        // The input number sits at character 9 of the twelve-character code; for n = 3 the
        // expected code is "111113000300".
        EXPECT_EQ(rec.EventCode, "111113000" + std::to_string(n) + "00");
        EXPECT_EQ(rec.AlarmText, cp1251("Тревога вход ") + std::to_string(n));
        EXPECT_EQ(rec.RestoreText, cp1251("Восст. вход ") + std::to_string(n));
        EXPECT_EQ(rec.Priorities, (std::array<Byte, 4>{2, 1, 3, 4}));
    }
    // Input 2 is the only entry/exit zone at start-up, which is the situation the ZoneType test
    // starts from.
    EXPECT_EQ(m.input(1).ZoneType, ZonePerimeter);
    EXPECT_EQ(m.input(2).ZoneType, ZoneEntryExit);
    EXPECT_EQ(m.input(3).ZoneType, ZonePerimeter);
    EXPECT_EQ(m.input(4).ZoneType, Zone24Hour);

    // Record 5 starts enabled while inputs 1..4 start disabled.
    EXPECT_EQ(m.arm().Enabled, 1);
    // The arming record is numbered 5 and is also reachable as input(5), as the AccountNumber loop
    // over 1..5 shows.
    EXPECT_EQ(m.arm().Number, 5);
    EXPECT_EQ(m.arm().EventCode, "111140100000");
    EXPECT_EQ(m.arm().AlarmText, cp1251("Постановка"));
    EXPECT_EQ(m.arm().RestoreText, cp1251("Снятие"));
    EXPECT_EQ(m.arm().RussianTexts, 1);

    EXPECT_EQ(m.output(1).PulseTime, 10);
    EXPECT_EQ(m.output(2).PulseTime, 2);
    EXPECT_EQ(m.output(3).StartState, 1);
    EXPECT_EQ(m.ExitTime, 12);
    EXPECT_EQ(m.SirenTimeEnabled, 1);
}

// Every field set here lies outside the reset except input 3's first SMS phone and PrintInfo.
TEST(ResetModel, KeepsFieldsOutsideTheResetAndClearsPrintInformation) {
    ConfigurationModel m = StartupModel();
    m.TestClipPhone2Used = 1;
    m.TestClipPhone3 = 7;
    m.TestClip2Enabled = 1;
    m.GsmNoRestore = 1;
    m.GsmClipPhone4Used = 1;
    m.GsmDataPhones = {1, 2, 3};
    m.GsmEventCode = "999960200000";
    m.CrowPhone2 = 4;
    m.CrowCondition = 1;
    m.input(2).SmsNoRestore = 1;
    m.input(2).AlarmCondition = 1;
    m.input(3).SmsPhones = {9, 8, 7};
    m.arm().ZoneType = 3;
    m.arm().Blocked = {1, 1, 1};
    m.input(1).RussianTexts = 1;
    m.PrintInfo.SerialNumber = "SN";
    m.PrintInfo.PowerSupplyKind = 2;
    m.PrintInfo.PowerSupplyText = "solar";

    // The copy taken before the reset gets only the two expected changes applied, so ModelsEqual
    // catches any other field the reset touches.
    ConfigurationModel expected = m;
    ResetModel(m);

    expected.input(3).SmsPhones[0] = 0; // only the first phone is reset
    expected.PrintInfo = PrintInformation{};
    EXPECT_TRUE(ModelsEqual(expected, m));
}

// A second EnterControlPanelMode must change nothing; the checks that follow pin what the first
// call leaves: input 1 enabled with SignalType 0, and inputs 2..4 disabled with SignalType 4 and
// no report methods.
TEST(OperatingMode, ControlPanelModeIsIdempotent) {
    ConfigurationModel once = skarvion::testing::FullyConfiguredModel();
    once.OperatingMode = ControlPanelMode;
    EnterControlPanelMode(once);
    ConfigurationModel twice = once;
    EnterControlPanelMode(twice);
    EXPECT_TRUE(ModelsEqual(once, twice));

    EXPECT_EQ(once.input(1).Enabled, 1);
    EXPECT_EQ(once.input(1).SignalType, 0);
    EXPECT_EQ(once.input(1).ReactionTime, 2);
    EXPECT_EQ(once.input(2).LockoutTime, 2);
    EXPECT_EQ(once.input(3).RestoreTime, 4);
    for (int n = 2; n <= 4; ++n) {
        EXPECT_EQ(once.input(n).Enabled, 0);
        EXPECT_EQ(once.input(n).SignalType, 4);
        EXPECT_EQ(once.input(n).ReportMethods, 0);
    }
    // substr(4, 3) skips the four account characters, so the check holds whatever account the
    // fixture carries.
    EXPECT_EQ(once.arm().EventCode.substr(4, 3), "401");
    EXPECT_EQ(once.output(1).OutputType, OutputSystem);
    EXPECT_EQ(once.output(2).OutputType, OutputSystem);
}

// Control-panel mode is entered first so that standalone mode has something to undo: inputs return
// to ReactionTime 4, the start-up value, and outputs 1 and 2 become monostable.
TEST(OperatingMode, StandaloneModeResetsInputsAndOutputs) {
    ConfigurationModel m = skarvion::testing::FullyConfiguredModel();
    m.OperatingMode = ControlPanelMode;
    EnterControlPanelMode(m);
    m.OperatingMode = StandaloneMode;
    EnterStandaloneMode(m);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(m.input(n).Enabled, 0);
        EXPECT_EQ(m.input(n).SignalType, 0);
        EXPECT_EQ(m.input(n).ReactionTime, 4);
        EXPECT_EQ(m.input(n).ReportMethods, 0);
    }
    EXPECT_EQ(m.output(1).OutputType, OutputMonostable);
    EXPECT_EQ(m.output(2).OutputType, OutputMonostable);
    EXPECT_EQ(m.output(3).OutputType, OutputFlashing); // untouched
    EXPECT_EQ(m.arm().ReportMethods, 0);
}

// Arming by "other" frees input 1 (disabled, SignalType 4); arming by input 1 takes it back and
// clears its report methods, so the MethodSms set just before must not survive.
TEST(ArmingSource, InputOneOrOther) {
    ConfigurationModel m = StartupModel();
    m.OperatingMode = ControlPanelMode;
    EnterControlPanelMode(m);
    SelectArmingOther(m);
    EXPECT_EQ(m.arm().SignalType, 1);
    EXPECT_EQ(m.input(1).Enabled, 0);
    EXPECT_EQ(m.input(1).SignalType, 4);

    m.input(1).ReportMethods = MethodSms;
    SelectArmingByInput1(m);
    EXPECT_EQ(m.arm().SignalType, 0);
    EXPECT_EQ(m.input(1).Enabled, 1);
    EXPECT_EQ(m.input(1).SignalType, 0);
    EXPECT_EQ(m.input(1).ReportMethods, 0);

    // In standalone mode SelectArmingOther leaves input 1's SignalType at the 0 the previous call
    // set.
    m.OperatingMode = StandaloneMode;
    SelectArmingOther(m);
    EXPECT_EQ(m.input(1).SignalType, 0);
}

// Replacing character 2 with '5' turns "1111" into "1511", and each code that carries the account
// follows, e.g. "111160200000" becomes "151160200000".
TEST(AccountNumber, EventCodesFollowExceptBatteryAndGsm) {
    ConfigurationModel m = StartupModel();
    m.GsmEventCode = "111160500000";
    SetAccountCharacter(m, 2, '5');
    EXPECT_EQ(m.AccountNumber, "1511");
    EXPECT_EQ(m.TestEventCode, "151160200000");
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(m.input(n).EventCode.substr(0, 4), "1511") << n;
    // Only the account part changes; input 3 keeps its own tail "13000300".
    EXPECT_EQ(m.input(3).EventCode.substr(4), "13000300");
    // DcEventCode and GsmEventCode keep "1111" even though they start with the same characters as
    // the account.
    EXPECT_EQ(m.DcEventCode, "111130200000");
    EXPECT_EQ(m.GsmEventCode, "111160500000");

    // SetAccountNumber replaces all four characters at once: "1111" + "40100000" becomes "9876" +
    // "40100000".
    SetAccountNumber(m, "9876");
    EXPECT_EQ(m.arm().EventCode, "987640100000");
}

TEST(ZoneType, InputTwoLeavingEntryExitMovesWalkThroughZones) {
    struct Case {
        int input;
        Byte type;
        std::array<Byte, 4> before;
        std::array<Byte, 4> after;
        Byte entryTimeAfter;
    };
    // From the cases, EntryExit = 0, 24Hour = 1, Perimeter = 2 and WalkThrough = 3. Only input 2
    // leaving entry/exit moves the other inputs. In case 1, the walk-through inputs 1 and 3 become
    // perimeter and input 4 becomes 24-hour. When input 2 itself becomes walk-through, EntryTime
    // drops to 0 and input 1 goes from walk-through to perimeter. Changing input 4 or input 1
    // touches nothing else.
    const Case cases[] = {
        {2, ZonePerimeter, {3, 0, 3, 3}, {2, 2, 2, 1}, 3},
        {2, Zone24Hour, {2, 0, 2, 3}, {2, 1, 2, 1}, 3},
        {2, ZoneEntryExit, {3, 1, 3, 3}, {3, 0, 3, 3}, 3},
        {2, ZoneWalkThrough, {3, 0, 2, 1}, {2, 3, 2, 1}, 0},
        {4, ZoneWalkThrough, {2, 0, 2, 1}, {2, 0, 2, 3}, 3},
        {1, ZoneEntryExit, {2, 0, 2, 1}, {0, 0, 2, 1}, 3},
    };
    for (const Case& c : cases) {
        ConfigurationModel m = StartupModel();
        for (int n = 1; n <= 4; ++n)
            m.input(n).ZoneType = c.before[n - 1];
        // The model is rebuilt for each case, so no case sees another's zone types.
        SetZoneType(m, c.input, c.type);
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(m.input(n).ZoneType, c.after[n - 1]) << "input " << c.input << " zone " << n;
        EXPECT_EQ(m.EntryTime, c.entryTimeAfter);
    }
}
