#pragma once

// The transfer dialog: shown while the program reads the device or writes it,
// with a step bar, an overall bar, the step text and the exchange's messages.

#include "link/cpu_block_protocol.h"
#include "link/event_loop_pump.h"
#include "link/link_interfaces.h"
#include "link/trace_store.h"
#include "link/transfer_report.h"
#include "locale/language_texts.h"
#include "model/configuration_model.h"
#include "model/device_image.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;

namespace skarvion {

class TransferDialog : public QDialog,
                       public ProgressSink,
                       public StepTextSink,
                       public MessageSink,
                       public TransferControl {
    Q_OBJECT

  public:
    // `messages` takes the exchange's message boxes and question instead of
    // the dialog's own (tests answer them).
    explicit TransferDialog(const LanguageTexts& texts, QWidget* parent = nullptr,
                            MessageSink* messages = nullptr);

    // Each shows the dialog over its parent for the whole exchange. Without a
    // message sink of its own, the dialog then tells the outcome in one box
    // (after a failure with the port, where to choose another and "Save trace...").
    TransferResult read(ConfigurationModel& model, DeviceImage& readImage, LinkPort& port);
    // With `verify` the device is read back after the write and compared.
    TransferResult write(const ConfigurationModel& model, std::string_view code, LinkPort& port,
                         bool verify = true);

    // Keeps the trace of every operation in this folder (none: not kept).
    void setTraceFolder(const QString& folder);
    // The trace of the last operation as kept (empty when none was).
    const QString& lastTrace() const { return lastTrace_; }

    // When not empty, the write's question also offers a button with this
    // caption; choosing it cancels the write before anything is sent and
    // compareChosen() then says so.
    QString compareFirstCaption;
    bool compareChosen() const { return compareChosen_; }

    // For a caller that has asked the user before the operation and shows its
    // outcome itself (a batch of devices): the write's question is taken as
    // answered and no box tells the outcome; the exchange's progress still shows.
    void setUnattended(bool unattended) { unattended_ = unattended; }

    // ProgressSink
    void setStepProgress(int position) override;
    void setOverallProgress(int position) override;
    // StepTextSink
    void setStepText(LinkText text) override;
    void setCaption(LinkText text) override;
    void setOverallText(LinkText text) override;
    // MessageSink
    void showMessage(MessageKind kind, LinkText text) override;
    bool confirm(LinkText question) override;
    // TransferControl
    bool cancelRequested() const override { return cancelRequested_; }
    void setCancellable(bool cancellable) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString textOf(const LinkText& text) const;
    template <class Operation>
    TransferResult run(Operation operation, LinkPort& port, const QString& kind);
    void requestCancel();
    void tellOutcome(const TransferResult& result, const std::string& portName);
    void saveTrace();

    const LanguageTexts& texts_;
    MessageSink* messages_;
    SteadyMillisecondClock clock_;
    EventLoopPump pump_;
    QLabel* stepLabel_;
    QProgressBar* stepBar_;
    QLabel* overallLabel_;
    QProgressBar* overallBar_;
    QPushButton* cancelButton_;
    bool running_ = false;
    bool cancelRequested_ = false;
    std::vector<ToldMessage> told_;
    std::optional<TraceStore> traces_;
    QString lastTrace_;
    bool compareChosen_ = false;
    bool unattended_ = false;
};

} // namespace skarvion
