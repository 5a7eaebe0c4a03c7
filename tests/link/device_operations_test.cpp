/*
 * Tests the device-level read and write built on the block protocol. BuildPayload turns a
 * DeviceImage into the 888-byte payload. ImageTextFromRead and ReadImageFromData turn read data
 * back into an image. ReadDevice and WriteDevice open and close the FakeLine's port, run the
 * transfer and update the model, and a verified write reads the device back and compares field by
 * field. The checks follow the image byte by byte, then the model, the messages, the progress bars
 * and when cancel is offered.
 */
#include "link/device_operations.h"

#include "fake_line.h"
#include "link/protocol_codec.h"
#include "link/transfer_session.h"
#include "model/model_operations.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

using namespace skarvion;
using namespace skarvion::testing;

namespace {

// Copies image bytes [from, to) into a string with an explicit length, so zero bytes survive; to
// must not be below from.
std::string bytes(const DeviceImage& image, std::size_t from, std::size_t to) {
    return std::string(reinterpret_cast<const char*>(image.data()) + from, to - from);
}

// What a device returns after a write of `image`: the payload and the trailer.
std::string deviceData(const DeviceImage& image) {
    // Adding Wire::Trailer after the payload makes the data look like what a read returns after a
    // write.
    return BuildPayload(image) + std::string(Wire::Trailer);
}

} // namespace

// A fixed seed makes the random image repeatable. The layout is 492 image bytes, a 20-byte block
// in place of image bytes 492..511, image bytes 512..884 and then ">>>", so 492 + 20 + 373 + 3 =
// 888.
TEST(BuildPayload, ImageBytesAroundTheAccessCodePlace) {
    std::mt19937 random(5);
    const DeviceImage image = RandomImage(random);
    const std::string payload = BuildPayload(image);

    ASSERT_EQ(payload.size(), 888u);
    EXPECT_EQ(payload.substr(0, 492), bytes(image, 0, 492));
    // The explicit length 20 keeps the embedded zero bytes in the expected block.
    EXPECT_EQ(payload.substr(492, 20), std::string("8461\0"
                                                   "8642\0\0\0\0\0\0?????",
                                                   20));
    EXPECT_EQ(payload.substr(512, 373), bytes(image, 512, 885));
    EXPECT_EQ(payload.substr(885), ">>>");
}

TEST(ImageTextFromRead, CutsBeforeThePayloadEnd) {
    const std::string pre = std::string(492, 'a') + "8461";
    const struct {
        const char* name;
        std::string data;
        std::string text;
    } cases[] = {
        {"neither marker", "abc", ""},
        {"\"?????\" only", "ab?????cd", "ab"},
        {"\">>> T\" only: up to and including its first character", "abc>>> Tx", "abc>"},
        {"both in order", "ab?????cd>>> Tail", "ab?????cd"},
        {"\">>> T\" before \"?????\"", "ab>>> Tcd?????", "ab>>> Tcd"},
        {"more than 900 bytes before the end",
         std::string(950, 'z') + "?????"
                                 ">>> T",
         std::string(950, 'z') + "?????"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImageTextFromRead(c.data), c.text) << c.name;
}

// Both markers sit inside an input's text at offset 27, yet all 885 image bytes come back, so the
// end is taken from the payload's tail and not from the first marker found.
TEST(ImageTextFromRead, MarkersInsideUserTextsDoNotShortenTheImage) {
    DeviceImage image{};
    const std::string text = "Door >>> Tamper?????";
    std::copy(text.begin(), text.end(), image.begin() + 27); // an input's alarm text
    const std::string data = deviceData(image);
    EXPECT_EQ(ImageTextFromRead(data), data.substr(0, 885));
}

// Only the text before the marker is copied and the rest of the image is zero; 1000 bytes of 'q'
// fill the whole image, so text longer than the image is cut to its size.
TEST(ReadImageFromData, ClearedImageWithTheTextAtItsStart) {
    const DeviceImage short_ = ReadImageFromData("ab?????");
    EXPECT_EQ(short_[0], 'a');
    EXPECT_EQ(short_[1], 'b');
    EXPECT_TRUE(std::all_of(short_.begin() + 2, short_.end(), [](Byte b) { return b == 0; }));

    const DeviceImage full = ReadImageFromData(std::string(1000, 'q') + ">>> T");
    EXPECT_TRUE(std::all_of(full.begin(), full.end(), [](Byte b) { return b == 'q'; }));
}

// The port starts closed, so WriteDevice must open it once and close it again. The read-back image
// is first filled with 0xEE, so the zeros found at 885..899 prove the read clears the image. The
// 492..511 block is not compared, because the payload replaces it.
TEST(DeviceOperations, WriteThenReadRoundTripsTheModel) {
    const ConfigurationModel written = FullyConfiguredModel();
    FakeLine line;
    line.portOpen = false;
    ASSERT_EQ(WriteDevice(written, WorkCode, line, line.environment()).outcome,
              TransferOutcome::Success);
    EXPECT_EQ(line.openCalls, 1);
    EXPECT_FALSE(line.isOpen()) << "the port is closed after a write";
    EXPECT_EQ(line.lastFrame,
              ConfigurationFrame(DataBlock("8461", BuildPayload(EncodeImage(written)))));

    ConfigurationModel read = StartupModel();
    DeviceImage readImage{};
    readImage.fill(0xEE);
    ASSERT_EQ(ReadDevice(read, readImage, line, line.environment()).outcome,
              TransferOutcome::Success);
    EXPECT_FALSE(line.isOpen()) << "the port is closed after a read";

    const DeviceImage sent = EncodeImage(written);
    EXPECT_EQ(bytes(readImage, 0, 492), bytes(sent, 0, 492));
    EXPECT_EQ(bytes(readImage, 512, 885), bytes(sent, 512, 885));
    EXPECT_EQ(bytes(readImage, 885, 900), std::string(15, '\0'));
    // The model's firmware version keeps the leading space that dumpText has.
    EXPECT_EQ(read.PrintInfo.FirmwareVersion, " SK2050 v5.10");

    // The expected model is the sent image decoded into a startup model, with the firmware version
    // set the same way.
    ConfigurationModel expected = StartupModel();
    DecodeImage(sent, expected);
    expected.PrintInfo.FirmwareVersion = " SK2050 v5.10";
    EXPECT_TRUE(ModelsEqual(expected, read));
}

// A wrong dump header fails the read: the image prefilled with 0xEE comes back all zero, and the
// model is unchanged except for the firmware version taken from the header answer.
TEST(DeviceOperations, FailedReadLeavesTheModelButTakesTheFirmwareVersion) {
    FakeLine line;
    line.script.dumpAnswer = "DUMP004 SK2040 v1.00";
    ConfigurationModel model = FullyConfiguredModel();
    const ConfigurationModel before = model;
    DeviceImage readImage{};
    readImage.fill(0xEE);
    EXPECT_EQ(ReadDevice(model, readImage, line, line.environment()).outcome,
              TransferOutcome::Failure);
    EXPECT_TRUE(std::all_of(readImage.begin(), readImage.end(), [](Byte b) { return b == 0; }));
    ConfigurationModel expected = before;
    expected.PrintInfo.FirmwareVersion = "SK2040 v1.00";
    EXPECT_TRUE(ModelsEqual(expected, model));
    EXPECT_FALSE(line.isOpen());
}

// A port that does not open ends a read or a write at once: the reason is told
// once, with the closing message, and nothing is sent or asked.
TEST(DeviceOperations, PortThatCannotOpenIsToldOnceAndNothingIsSent) {
    for (const TransferMode mode : {TransferMode::Read, TransferMode::Write}) {
        SCOPED_TRACE(mode == TransferMode::Read ? "read" : "write");
        FakeLine line;
        // portOpen false with opens false means the open attempt itself fails.
        line.portOpen = false;
        line.opens = false;
        ConfigurationModel model = StartupModel();
        DeviceImage readImage{};
        const TransferResult result = mode == TransferMode::Read
                                          ? ReadDevice(model, readImage, line, line.environment())
                                          : WriteDevice(model, WorkCode, line, line.environment());
        EXPECT_EQ(result.outcome, TransferOutcome::Failure);
        EXPECT_EQ(result.failedStep.key, "F2_PORT_NOT_OPENED");
        // Only the message tells the reason, in the user's language.
        EXPECT_EQ(result.failedStep.detail, "");
        ASSERT_EQ(line.messages.size(), 2u);
        EXPECT_EQ(line.messages[0].kind, MessageKind::Error);
        EXPECT_EQ(line.messages[0].key, "PORT_DENIED");
        EXPECT_EQ(line.messages[0].text, cp1251("Не удается открыть порт fake: нет доступа"));
        EXPECT_EQ(line.messages[1].key,
                  mode == TransferMode::Read ? "F2_ERR_READ" : "F2_WRITE_ERR");
        // The write's confirmation question is never asked, and no time passes.
        EXPECT_EQ(line.questions, 0);
        EXPECT_TRUE(line.sent.empty());
        EXPECT_EQ(line.elapsedMs(), 0u);
    }
}

// The account "12*#" shows up in the OBJ line that is sent; the write leaves the model as it was
// and closes the port it found open.
TEST(DeviceOperations, WriteTellsTheAccountAndLeavesTheModelAlone) {
    ConfigurationModel model = StartupModel();
    SetAccountNumber(model, "12*#");
    const ConfigurationModel before = model;
    FakeLine line;
    EXPECT_EQ(WriteDevice(model, WorkCode, line, line.environment()).outcome,
              TransferOutcome::Success);
    EXPECT_NE(line.sentText().find(std::string("OBJ\x12\xEF\r")), std::string::npos);
    EXPECT_TRUE(ModelsEqual(before, model));
    EXPECT_EQ(line.closeCalls, 1) << "an open port is closed afterwards too";
}

// The read-back after a write: what the device holds is compared field by
// field with what was sent.
TEST(VerifiedWrite, OutcomeFromTheReadBack) {
    // Every row commits once and runs the verify step once. storeOther makes the device hold a
    // value different from the one written, and a read-back with no end marker fails as a read
    // error.
    const struct {
        const char* name;
        std::function<void(FakeLine&)> setUp;
        TransferOutcome outcome;
        const char* failedStep;
        bool verified;
        std::vector<std::string> differingPaths;
        const char* closingKey;
    } cases[] = {
        {"the device holds what was written",
         [](FakeLine&) {},
         TransferOutcome::Success,
         "",
         true,
         {},
         "F2_WRITE_VERIFY_OK"},
        {"the device holds something else",
         [](FakeLine& l) { l.script.storeOther = true; },
         TransferOutcome::Failure,
         "F2_VERIFY_ERR",
         false,
         {"Inputs[0].ReactionTime"},
         "F2_WRITE_ERR"},
        {"the read-back finds no data",
         [](FakeLine& l) { l.script.endMarker = false; },
         TransferOutcome::Failure,
         "F2_ERR_READ",
         false,
         {},
         "F2_WRITE_ERR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeLine line;
        c.setUp(line);
        const TransferResult result =
            WriteDevice(FullyConfiguredModel(), WorkCode, line, line.environment());
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.failedStep.key, c.failedStep);
        // verified is true only when the read-back matched.
        EXPECT_EQ(result.verified, c.verified);
        std::vector<std::string> paths;
        for (const FieldDifference& d : result.differences)
            paths.push_back(d.path);
        EXPECT_EQ(paths, c.differingPaths);
        ASSERT_FALSE(line.messages.empty());
        EXPECT_EQ(line.messages.back().key, c.closingKey);
        EXPECT_EQ(line.commits, 1);
        EXPECT_EQ(std::count(line.stepKeys.begin(), line.stepKeys.end(), "F2_VERIFY_DATA"), 1);
    }
}

// storeOther makes the device hold ReactionTime + 1. The detail reads "path: written -> read" with
// both values from to_string, and the verify error appears just before the closing message.
TEST(VerifiedWrite, ADifferenceNamesTheFieldWithBothValues) {
    FakeLine line;
    line.script.storeOther = true;
    const ConfigurationModel model = FullyConfiguredModel();
    const TransferResult result = WriteDevice(model, WorkCode, line, line.environment());
    ASSERT_EQ(result.differences.size(), 1u);
    const FieldDifference& d = result.differences[0];
    EXPECT_EQ(d.written, std::to_string(model.Inputs[0].ReactionTime));
    EXPECT_EQ(d.read, std::to_string(model.Inputs[0].ReactionTime + 1));
    EXPECT_EQ(result.failedStep.detail, "Inputs[0].ReactionTime: " + d.written + " -> " + d.read);
    ASSERT_GE(line.messages.size(), 2u);
    EXPECT_EQ(line.messages[line.messages.size() - 2].key, "F2_VERIFY_ERR");
    EXPECT_EQ(line.messages[line.messages.size() - 2].kind, MessageKind::Error);
}

// With verification off no read command ("#####") is sent, so the altered data goes unnoticed and
// the write still succeeds, with verified false.
TEST(VerifiedWrite, WithoutVerifyNothingIsReadBack) {
    FakeLine line;
    line.script.storeOther = true;
    const TransferResult result =
        WriteDevice(FullyConfiguredModel(), WorkCode, line, line.environment(), false);
    EXPECT_EQ(result.outcome, TransferOutcome::Success);
    EXPECT_FALSE(result.verified);
    EXPECT_EQ(line.sentText().find("#####"), std::string::npos);
    EXPECT_EQ(line.messages.back().key, "F2_WRITE_OK");
}

// The overall bar covers the whole operation: it never runs back, passes
// through the write's share into the read-back's and ends full.
TEST(VerifiedWrite, OverallBarCoversWriteAndReadBack) {
    FakeLine line;
    ASSERT_TRUE(
        WriteDevice(FullyConfiguredModel(), WorkCode, line, line.environment()).succeeded());
    const std::vector<int>& overall = line.overallProgress;
    ASSERT_FALSE(overall.empty());
    EXPECT_TRUE(std::is_sorted(overall.begin(), overall.end()));
    EXPECT_EQ(overall.back(), 1000);
    // True when some value lies strictly between the two bounds.
    const auto inShare = [&](int from, int to) {
        return std::any_of(overall.begin(), overall.end(),
                           [&](int p) { return p > from && p < to; });
    };
    EXPECT_TRUE(inShare(0, WriteShareOfVerifiedWrite)) << "the write moves the bar";
    EXPECT_TRUE(inShare(WriteShareOfVerifiedWrite, 1000)) << "so does the read-back";
}

// Cancel is offered until the commit is sent and never again, the read-back
// included; a read offers it throughout.
TEST(VerifiedWrite, CancelIsOfferedUntilTheCommit) {
    FakeLine line;
    ASSERT_TRUE(
        WriteDevice(FullyConfiguredModel(), WorkCode, line, line.environment()).succeeded());
    ASSERT_FALSE(line.cancellable.empty());
    EXPECT_TRUE(line.cancellable.front().second);
    // rfind finds the last "$$$$$" run, because the code may contain '$' earlier; its first byte's
    // send time marks the commit.
    const std::uint32_t commitAt = line.sent[line.sentText().rfind("$$$$$")].atMs;
    // Cancel must be switched off no later than the commit and never switched back on afterwards.
    const auto off = std::find_if(line.cancellable.begin(), line.cancellable.end(),
                                  [](const auto& change) { return !change.second; });
    ASSERT_NE(off, line.cancellable.end());
    EXPECT_LE(off->first, commitAt);
    EXPECT_TRUE(std::none_of(off, line.cancellable.end(), [](const auto& change) {
        return change.second;
    })) << "the read-back cannot be cancelled";
}
