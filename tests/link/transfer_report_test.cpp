// The window's closing report: one box per operation, naming the port after a failure.

#include "link/transfer_report.h"

#include <gtest/gtest.h>

using namespace skarvion;

namespace {

// Builds a failed result whose message carries the given key, the Error kind and an optional
// detail, as ComposeTransferReport receives it after a failure.
TransferResult failedAt(std::string_view key, std::string detail = {}) {
    return {TransferOutcome::Failure, {key, MessageKind::Error, true, std::move(detail)}};
}

} // namespace

TEST(ComposeTransferReport, OneBoxForEveryMessageOfAnOperation) {
    // Each case lists the messages told during the operation, its result and the box kind and text
    // expected from them.
    const struct {
        const char* name;
        std::vector<ToldMessage> told;
        TransferResult result;
        MessageKind kind;
        std::string text;
    } cases[] = {
        {"success: the closing message alone, without the port",
         {{MessageKind::Plain, "Writing - completed"}},
         {},
         MessageKind::Plain,
         "Writing - completed"},
        {"failure: the port, the step, the closing message and the hint",
         {{MessageKind::Information, "The device does not answer"},
          {MessageKind::Plain, "Writing - failed"}},
         failedAt("F2_DEVICE_N_LINK"),
         MessageKind::Information,
         "ttyUSB0: The device does not answer\nWriting - failed\n\nCheck the port in Settings"},
        {"a port that does not open: its reason once",
         {{MessageKind::Error, "Cannot open serial port ttyUSB0: permission denied"},
          {MessageKind::Plain, "Writing - failed"}},
         failedAt("F2_PORT_NOT_OPENED"),
         MessageKind::Error,
         "ttyUSB0: Cannot open serial port ttyUSB0: permission denied\nWriting - failed\n\n"
         "Check the port in Settings"},
        {"a verify that found differences names them",
         {{MessageKind::Error, "The device holds something else"},
          {MessageKind::Plain, "Writing - failed"}},
         failedAt("F2_VERIFY_ERR", "Inputs[0].ReactionTime: 4 -> 5"),
         MessageKind::Error,
         "ttyUSB0: The device holds something else\nWriting - failed\n"
         "Inputs[0].ReactionTime: 4 -> 5\n\nCheck the port in Settings"},
        {"a failure told by the closing message alone is still an error",
         {{MessageKind::Plain, "Reading - failed"}},
         failedAt("F2_ERR_READ"),
         MessageKind::Error,
         "ttyUSB0: Reading - failed\n\nCheck the port in Settings"},
        {"cancelled: nothing to tell",
         {},
         {TransferOutcome::Cancelled, {}},
         MessageKind::Plain,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses the same port name and hint, so the prefix "ttyUSB0: " and the hint
        // after a blank line appear only where the case expects a failure.
        const TransferReport report =
            ComposeTransferReport(c.told, c.result, "ttyUSB0", "Check the port in Settings");
        EXPECT_EQ(report.text, c.text);
        EXPECT_EQ(report.kind, c.kind);
        // The report is marked failed exactly when the outcome is Failure; Cancelled counts as not
        // failed.
        EXPECT_EQ(report.failed, c.result.outcome == TransferOutcome::Failure);
    }
}
