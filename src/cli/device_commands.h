#pragma once

// The device commands of skarvion-cli: ports, read and write.

#include "cli/terminal_transfer_view.h"

#include "journal/journal_recording.h"
#include "link/cpu_block_protocol.h"
#include "link/event_loop_pump.h"
#include "link/wire_trace.h"
#include "locale/language_texts.h"
#include "model/configuration_model.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <optional>

namespace skarvion::cli {

// --trace FILE, taken by every command that talks to a device.
extern const QCommandLineOption TraceOption;
// The trace file a command was given, or nothing.
QString traceFileOf(const QCommandLineParser& parser);

// The clock, pump and view of one transfer on the terminal.
struct TerminalTransfer {
    TerminalTransfer(const LanguageTexts& texts, bool assumeYes) : view(texts, assumeYes) {}
    SteadyMillisecondClock clock;
    EventLoopPump pump;
    TerminalTransferView view;
    std::optional<WireTrace> trace;
    LinkEnvironment environment{clock, pump, view, view, view};

    // Traces the exchange into `file` (nothing for an empty name).
    void traceInto(const QString& file);
    // Writes the trace, whatever the outcome: a failed exchange is when it helps.
    // False when it could not be written (told on standard error).
    bool saveTrace() const;
    QString traceFile;
};

// Records a device operation unless --journal off. A journal that fails is
// told on standard error; the operation's own result stands.
void journalOperation(bool wanted, const DeviceOperationReport& report,
                      const ConfigurationModel* model, const LanguageTexts& texts);

// Why a transfer failed, in one line: the port, the step that failed (or the
// reason the port would not open, and details such as the fields a verify
// found otherwise) and the closing message.
QString transferFailureText(const TransferResult& result, const QString& port,
                            const TerminalTransferView& view);

// Tells how the transfer ended: its closing message on success; on failure
// one line (transferFailureText). Returns the exit code.
int reportTransfer(const TransferResult& result, const QString& command, const QString& port,
                   const TerminalTransferView& view);

int commandPorts(const QStringList& arguments);
int commandRead(const QStringList& arguments);
int commandWrite(const QStringList& arguments);

// Reads the configuration a device holds, as `read` does, decoded over
// `start` (the fields the device does not hold keep its values): progress on
// standard error, the operation recorded in the journal when `journaled`
// (with `projectFile` as its file). Nothing when the read failed; the failure
// has been told on standard error. With a `traceFile` the wire is traced into
// it (a trace that cannot be written fails the read).
std::optional<ConfigurationModel> readDevice(const QString& port, const LanguageTexts& texts,
                                             bool journaled, const QString& projectFile,
                                             ConfigurationModel start,
                                             const QString& traceFile = {});

} // namespace skarvion::cli
