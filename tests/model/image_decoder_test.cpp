/*
 * Tests DecodeImage, which fills a ConfigurationModel from a DeviceImage. The fixture starts from
 * an all-zero image, writes chosen bytes at block-relative offsets, and decodes over a fresh
 * StartupModel each time. The tests cover how clip, alarm, SMS, data and adapter phone lists are
 * shifted and turn report methods on, fallbacks for zero or out-of-range bytes, event codes
 * rebuilt from the account, the arming record gathered from spare bytes of several blocks, mode
 * and output bits, and fields with no place in the image keeping their values.
 */
#include "model/device_image.h"
#include "model/model_operations.h"

#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace skarvion;

namespace {

// A blank image with a few bytes set, decoded over a fresh model.
class DecoderTest : public ::testing::Test {
  protected:
    // Writes the values to consecutive bytes starting at the block's offset plus byte.
    void set(int block, int byte, std::initializer_list<Byte> values) {
        int offset = BlockOffset(block) + byte;
        for (Byte v : values)
            image[static_cast<std::size_t>(offset++)] = v;
    }
    // Resetting to StartupModel before every decode keeps one case's values from leaking into the
    // next; the returned reference is the same member each time.
    const ConfigurationModel& decode() {
        model = StartupModel();
        DecodeImage(image, model);
        return model;
    }

    DeviceImage image{};
    ConfigurationModel model;
};

} // namespace

TEST_F(DecoderTest, ClipNeedsItsFirstPhone) {
    set(2, 5, {0, 7, 0, 0});
    const InputRecord& rec = decode().input(2);
    EXPECT_EQ(rec.ReportMethods & MethodClip, 0);
    EXPECT_EQ(rec.ClipPhone1 + rec.ClipPhone2 + rec.ClipPhone3 + rec.ClipPhone4, 0);
    EXPECT_EQ(rec.ClipPhone2Used + rec.ClipPhone4Used + rec.Clip2Enabled, 0);

    set(2, 5, {4, 0, 6, 9});
    const InputRecord& withFirst = decode().input(2);
    EXPECT_EQ(withFirst.ReportMethods, MethodClip);
    EXPECT_EQ(withFirst.ClipPhone1, 4);
    EXPECT_EQ(withFirst.ClipPhone2, 6);
    EXPECT_EQ(withFirst.ClipPhone2Used, 1);
    EXPECT_EQ(withFirst.Clip2Enabled, 0);
    EXPECT_EQ(withFirst.ClipPhone4, 0);
}

TEST_F(DecoderTest, PhoneListsAreCompacted) {
    struct Case {
        std::initializer_list<Byte> bytes;
        std::array<PhoneRef, 3> phones;
    };
    // An empty first slot takes the first later non-zero phone, which is cleared in its own slot;
    // the others stay put, so 0,5,9 becomes 5,0,9. The method is on only when the first slot ends
    // up non-zero.
    const Case cases[] = {{{0, 0, 9}, {9, 0, 0}},
                          {{0, 5, 9}, {5, 0, 9}},
                          {{3, 0, 9}, {3, 0, 9}},
                          {{0, 0, 0}, {0, 0, 0}}};
    for (const Case& c : cases) {
        set(1, 12, c.bytes);
        set(3, 16, c.bytes);
        decode();
        EXPECT_EQ(model.input(1).AlarmPhones, c.phones);
        EXPECT_EQ(model.input(3).SmsPhones, c.phones);
        EXPECT_EQ((model.input(1).ReportMethods & MethodAlarm) != 0, c.phones[0] != 0);
        EXPECT_EQ((model.input(3).ReportMethods & MethodSms) != 0, c.phones[0] != 0);
    }
}

TEST_F(DecoderTest, DataPhonesAndFormat) {
    set(4, 9, {0x80, 0x05});
    const InputRecord& rec = decode().input(4);
    EXPECT_EQ(rec.DataIsDtmf, 1);
    EXPECT_EQ(rec.DataPhone1, 5);
    EXPECT_EQ(rec.DataPhone2, 0);
    EXPECT_EQ(rec.ReportMethods, MethodData);
}

// Zero swinger count, zero GSM times and zero test minutes fall back to 1; the block 11 phones are
// reduced modulo 41, so 45 gives 4, 200 gives 36 and 41 gives 0.
TEST_F(DecoderTest, OutOfRangeValuesFallBack) {
    set(1, 20, {0}); // swinger
    set(9, 1, {0});  // GSM times
    set(11, 1, {45, 200, 40, 41});
    set(10, 1, {0, 0, 0});
    decode();
    EXPECT_EQ(model.input(1).SwingerCount, 1);
    EXPECT_EQ(model.GsmLowTime, 1);
    EXPECT_EQ(model.GsmNormalTime, 1);
    EXPECT_EQ(model.VoltDataPhone1, 4);
    EXPECT_EQ(model.VoltDataPhone2, 200 % 41);
    EXPECT_EQ(model.VoltSmsPhone1, 40);
    EXPECT_EQ(model.VoltSmsPhone2, 0);
    EXPECT_EQ(model.TestMinutes, 1);

    set(9, 1, {0xFF});
    decode();
    EXPECT_EQ(model.GsmNoRestore, 1);
    EXPECT_EQ(model.GsmLowTime, 6);
    EXPECT_EQ(model.GsmNormalTime, 12);
}

TEST_F(DecoderTest, AdapterPhonesMoveUp) {
    set(12, 0, {0, 3, 7, 0x80});
    decode();
    EXPECT_EQ(model.CrowPhone1, 3);
    EXPECT_EQ(model.CrowPhone2, 0);
    EXPECT_EQ(model.CrowPhone3, 7);
    EXPECT_EQ(model.CrowPhone2Used, 0);
    EXPECT_EQ(model.CrowPhone3Used, 1);
    EXPECT_EQ(model.CrowCondition, 0);

    set(12, 0, {0, 0, 7, 0});
    decode();
    EXPECT_EQ(model.CrowPhone1, 7);
    EXPECT_EQ(model.CrowPhone3Used, 0);
    EXPECT_EQ(model.CrowCondition, 1);
}

// An all-zero image gives each input its own zone default, and entry and exit times of 1 as
// DecodeEntryExitTimes gives for byte 0.
TEST_F(DecoderTest, ZeroZoneBytesGiveEachInputsDefault) {
    decode();
    EXPECT_EQ(model.input(1).ZoneType, ZonePerimeter);
    EXPECT_EQ(model.input(2).ZoneType, ZoneEntryExit);
    EXPECT_EQ(model.input(3).ZoneType, ZonePerimeter);
    EXPECT_EQ(model.input(4).ZoneType, Zone24Hour);
    EXPECT_EQ(model.EntryTime, 1);
    EXPECT_EQ(model.ExitTime, 1);
}

// Block 10 bytes 8 and 9 hold the account as DTMF pairs; the test and arming event codes are
// rebuilt from it, replacing the earlier test code.
TEST_F(DecoderTest, TestEventCodeIsRebuiltFromTheAccount) {
    set(10, 8, {0x98, 0x7A});
    ConfigurationModel before = StartupModel();
    before.TestEventCode = "123456789012";
    model = before;
    DecodeImage(image, model);
    EXPECT_EQ(model.TestEventCode, "987A60200000");
    EXPECT_EQ(model.AccountNumber, "987A");
    EXPECT_EQ(model.arm().EventCode, "987A40100000");
}

// The arming record lives in spare bytes: block 1 bytes 4 and 11 give clip phones 1 and 3, the
// latter with Clip2Enabled; block 2 byte 4 gives clip phone 2; block 3 bytes 4 and 11 carry the
// DTMF flag in bit 7 and data phones 14 and 15; block 4 bytes 4 and 11 and block 31 give the alarm
// and SMS lists. Non-zero bytes turn on all four methods.
TEST_F(DecoderTest, ArmingRecordBytes) {
    set(1, 4, {11});
    set(1, 11, {12});
    set(2, 4, {13});
    set(3, 4, {0x8E});
    set(3, 11, {0x8F});
    set(4, 4, {16});
    set(4, 11, {17});
    set(31, 0, {18, 19, 20, 21});
    const InputRecord& arm = decode().arm();
    EXPECT_EQ(arm.ReportMethods, MethodAlarm | MethodSms | MethodClip | MethodData);
    EXPECT_EQ(arm.ClipPhone1, 11);
    EXPECT_EQ(arm.ClipPhone3, 12);
    EXPECT_EQ(arm.Clip2Enabled, 1);
    EXPECT_EQ(arm.ClipPhone2, 13);
    EXPECT_EQ(arm.ClipPhone2Used, 1);
    EXPECT_EQ(arm.ClipPhone4Used, 0);
    EXPECT_EQ(arm.DataIsDtmf, 1);
    EXPECT_EQ(arm.DataPhone1, 14);
    EXPECT_EQ(arm.DataPhone2, 15);
    EXPECT_EQ(arm.AlarmPhones, (std::array<PhoneRef, 3>{16, 17, 18}));
    EXPECT_EQ(arm.SmsPhones, (std::array<PhoneRef, 3>{19, 20, 21}));
}

TEST_F(DecoderTest, ArmingFieldsWithZeroBytesKeepTheirValues) {
    // With all bytes zero, the clip phones, the first two alarm phones and the first SMS phone
    // keep their values, the later list slots are cleared, and no method is on.
    ConfigurationModel before = StartupModel();
    before.arm().ClipPhone1 = 5;
    before.arm().ClipPhone3 = 6;
    before.arm().Clip2Enabled = 1;
    before.arm().ClipPhone2 = 7;
    before.arm().ClipPhone2Used = 1;
    before.arm().AlarmPhones = {8, 9, 10};
    before.arm().SmsPhones = {11, 12, 13};
    before.arm().DataPhone1 = 14;
    model = before;
    DecodeImage(image, model);
    EXPECT_EQ(model.arm().ClipPhone1, 5);
    EXPECT_EQ(model.arm().ClipPhone3, 6);
    EXPECT_EQ(model.arm().ClipPhone2, 7);
    EXPECT_EQ(model.arm().ClipPhone2Used, 1);
    EXPECT_EQ(model.arm().AlarmPhones, (std::array<PhoneRef, 3>{8, 9, 0}));
    EXPECT_EQ(model.arm().SmsPhones, (std::array<PhoneRef, 3>{11, 0, 0}));
    EXPECT_EQ(model.arm().DataPhone1, 0); // input 3's byte is always read
    EXPECT_EQ(model.arm().ReportMethods, 0);
}

TEST_F(DecoderTest, ModeAndOutputs) {
    set(1, 0, {0x87});       // enabled, panel mode, input 1 link, Confirm
    set(2, 0, {0x04});       // input 2 link
    set(5, 0, {0x80, 0, 9}); // output 1 on after power-up, type bits 00
    set(6, 0, {0x60, 1, 30});
    set(7, 0, {0x20, 0, 5});
    decode();
    // In panel mode output 2's bytes give the siren time of 1 minute 30 seconds, output 1's type
    // bits 00 read as system, and OutputLinkedInput stays 0 although inputs 1 and 2 carry link
    // bits.
    EXPECT_EQ(model.OperatingMode, ControlPanelMode);
    EXPECT_EQ(model.input(1).OutputLink, 1);
    EXPECT_EQ(model.arm().OutputLink, 1);
    EXPECT_EQ(model.input(2).OutputLink, 1);
    EXPECT_EQ(model.OutputLinkedInput, 0);
    EXPECT_EQ(model.output(1).StartState, 0);
    EXPECT_EQ(model.output(1).OutputType, OutputSystem);
    EXPECT_EQ(model.output(2).OutputType, OutputSystem);
    EXPECT_EQ(model.output(3).OutputType, OutputMonostable);
    EXPECT_EQ(model.SirenTimeEnabled, 1);
    EXPECT_EQ(model.SirenMinutes, 1);
    EXPECT_EQ(model.SirenSeconds, 30);
    EXPECT_EQ(model.output(3).PulseTime, 5);

    set(1, 0, {0x00});
    set(3, 0, {0x04});
    decode();
    // With the mode bit clear, the link bit of input 3 sets OutputLinkedInput to 3 and output 1's
    // same type bits read as bistable.
    EXPECT_EQ(model.OperatingMode, StandaloneMode);
    EXPECT_EQ(model.OutputLinkedInput, 3);
    EXPECT_EQ(model.output(1).OutputType, OutputBistable);
    EXPECT_EQ(model.output(2).OutputType, OutputSystem);
}

// Fields with no place in the image must survive any image; a generator seeded with 7 makes the 50
// random images the same on every run.
TEST(DecodeImage, FieldsOutsideTheImageKeepTheirValues) {
    ConfigurationModel before = skarvion::testing::FullyConfiguredModel();
    before.phone(9).Name = "Guard";
    before.TestClipPhone2 = 3;
    before.TestClipPhone2Used = 1;
    before.TestClipPhone4 = 4;
    before.TestClipPhone4Used = 1;
    before.TestDataPhone3 = 5;
    before.TestCondition = 0;
    before.TestPriorities = {9, 8, 7};
    before.AcEventCode = "309";
    before.DcEventCode = "555530200000";
    before.VoltSmsPhone3 = 6;
    before.GsmBlocked = {1, 0, 1};
    before.GsmSmsPhone3 = 7;
    before.GsmDataPhones = {1, 2, 3};
    before.GsmDataIsDtmf = 1;
    before.GsmEventCode = "555560500000";
    before.GsmSmsText = "LOW";
    before.GsmRestoreText = "NORMAL";
    before.GsmPriorities = {4, 5, 6};
    before.GsmValue2 = -7;
    before.input(2).Priorities = {4, 3, 2, 1};
    before.input(2).Blocked = {1, 1, 0};
    before.input(2).DataCondition = 0;
    before.output(1).SmsControlPhone = 8;
    before.output(1).AnswerPhone = 9;
    before.output(1).Word8 = 100;
    before.output(1).Word10 = -100;
    before.CrowDataEnabled = 0;
    before.CrowSmsEnabled = 1;
    before.CrowByte = 77;
    before.arm().Enabled = 0;
    before.arm().ZoneType = 3;
    before.PrintInfo.PowerSupplyKind = 2;

    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        ConfigurationModel m = before;
        DecodeImage(skarvion::testing::RandomImage(random), m);
        EXPECT_EQ(m.phone(9).Name, "Guard");
        EXPECT_EQ(m.TestClipPhone2, 3);
        EXPECT_EQ(m.TestClipPhone2Used, 1);
        EXPECT_EQ(m.TestClipPhone4, 4);
        EXPECT_EQ(m.TestClipPhone4Used, 1);
        EXPECT_EQ(m.TestDataPhone3, 5);
        EXPECT_EQ(m.TestCondition, 0);
        EXPECT_EQ(m.TestPriorities, before.TestPriorities);
        EXPECT_EQ(m.AcEventCode, "309");
        EXPECT_EQ(m.DcEventCode, before.DcEventCode);
        EXPECT_EQ(m.VoltSmsPhone3, 6);
        EXPECT_EQ(m.GsmBlocked, before.GsmBlocked);
        EXPECT_EQ(m.GsmSmsPhone3, 7);
        EXPECT_EQ(m.GsmDataPhones, before.GsmDataPhones);
        EXPECT_EQ(m.GsmDataIsDtmf, 1);
        EXPECT_EQ(m.GsmEventCode, before.GsmEventCode);
        EXPECT_EQ(m.GsmSmsText, "LOW");
        EXPECT_EQ(m.GsmRestoreText, "NORMAL");
        EXPECT_EQ(m.GsmPriorities, before.GsmPriorities);
        EXPECT_EQ(m.GsmValue2, -7);
        EXPECT_EQ(m.input(2).Priorities, before.input(2).Priorities);
        EXPECT_EQ(m.input(2).Blocked, before.input(2).Blocked);
        EXPECT_EQ(m.input(2).DataCondition, 0);
        EXPECT_EQ(m.output(1).SmsControlPhone, 8);
        EXPECT_EQ(m.output(1).AnswerPhone, 9);
        EXPECT_EQ(m.output(1).Word8, 100);
        EXPECT_EQ(m.output(1).Word10, -100);
        EXPECT_EQ(m.CrowDataEnabled, 0);
        EXPECT_EQ(m.CrowSmsEnabled, 1);
        EXPECT_EQ(m.CrowByte, 77);
        EXPECT_EQ(m.arm().Enabled, 0);
        EXPECT_EQ(m.arm().ZoneType, 3);
        EXPECT_EQ(m.PrintInfo, before.PrintInfo);
    }
}
