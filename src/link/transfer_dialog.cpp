/*
 * Runs a device read or write behind a modal progress dialog that also serves the exchange as its
 * progress, text, message and confirmation sink. run shows the dialog, hands the operation a
 * LinkEnvironment that points back at it, then hides the dialog. It keeps the wire trace when a
 * trace folder is set. Unless an outside message sink or unattended mode takes over, it then tells
 * the gathered messages and the result in one box. Cancel only sets cancelRequested_ and disables
 * the button; the button is enabled only through setCancellable.
 */
#include "link/transfer_dialog.h"

#include "link/device_operations.h"
#include "link/link_texts.h"
#include "link/wire_trace.h"
#include "model/windows1251.h"
#include "project/atomic_save.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace skarvion {

namespace {

QProgressBar* makeBar(const char* name) {
    auto* bar = new QProgressBar;
    bar->setObjectName(name);
    // Both bars span the protocol's Range, and the setters clamp higher positions to it.
    bar->setRange(0, CpuBlockProtocol::Range);
    bar->setTextVisible(false);
    return bar;
}

} // namespace

TransferDialog::TransferDialog(const LanguageTexts& texts, QWidget* parent, MessageSink* messages)
    : QDialog(parent), texts_(texts), messages_(messages), stepLabel_(new QLabel),
      stepBar_(makeBar("ProgressBar1")), overallLabel_(new QLabel),
      overallBar_(makeBar("ProgressBar2")) {
    // Qt's own Cancel, in the language of Qt's texts.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    // The button box owns Cancel; the pointer is kept to enable and disable it.
    cancelButton_ = buttons->button(QDialogButtonBox::Cancel);
    setObjectName("FormWRCPU");
    setWindowModality(Qt::ApplicationModal);
    stepLabel_->setObjectName("Label1");
    overallLabel_->setObjectName("Label2");
    cancelButton_->setObjectName("BitBtn1");
    // Cancel works while nothing in the device has changed; the exchange says when.
    cancelButton_->setEnabled(false);
    connect(cancelButton_, &QPushButton::clicked, this, [this] { requestCancel(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stepLabel_);
    layout->addWidget(stepBar_);
    layout->addWidget(overallLabel_);
    layout->addWidget(overallBar_);
    layout->addWidget(buttons);
    // The bars are read by their captions above them.
    stepLabel_->setBuddy(stepBar_);
    overallLabel_->setBuddy(overallBar_);
    setMinimumWidth(360);
}

QString TransferDialog::textOf(const LinkText& text) const {
    return FromWindows1251(LinkTextIn(text, texts_));
}

void TransferDialog::setTraceFolder(const QString& folder) {
    traces_.emplace(folder);
}

void TransferDialog::setCancellable(bool cancellable) {
    // Once a cancel has been requested, the button stays disabled even if the exchange allows
    // cancelling again.
    cancelButton_->setEnabled(cancellable && !cancelRequested_);
}

void TransferDialog::requestCancel() {
    // Ignored outside a run and while cancelling is not allowed, so Escape and closing the window
    // cancel only when the button would.
    if (!running_ || !cancelButton_->isEnabled()) return;
    cancelRequested_ = true;
    cancelButton_->setEnabled(false);
}

template <class Operation>
TransferResult TransferDialog::run(Operation operation, LinkPort& port, const QString& kind) {
    // adjustSize comes first so width and height are final before centring on the owner's frame.
    // Example: owner left 100, width 800, dialog width 360: x = 100 + 220 = 320.
    if (parentWidget()) {
        const QRect owner = parentWidget()->frameGeometry();
        adjustSize();
        move(owner.left() + (owner.width() - width()) / 2,
             owner.top() + (owner.height() - height()) / 2);
    }
    running_ = true;
    // Per-run state is reset before the operation, so messages and a trace path from an earlier
    // run do not carry over.
    cancelRequested_ = false;
    told_.clear();
    lastTrace_.clear();
    show();
    WireTrace trace(clock_);
    // The dialog itself fills the environment's sink roles, and the trace lives in this frame, so
    // the environment is valid only during this call.
    LinkEnvironment environment{clock_, pump_, *this, *this, *this, this, &trace};
    TransferResult result = operation(environment);
    running_ = false;
    cancelButton_->setEnabled(false);
    hide();
    // A trace is kept for successful runs too; lastTrace_ stays empty when writing failed, which
    // later hides the save button.
    if (traces_) lastTrace_ = traces_->keep(trace.text(), kind);
    // The summary box is skipped when an outside sink already got the messages or the run is
    // unattended.
    if (!messages_ && !unattended_) tellOutcome(result, port.displayName());
    return result;
}

TransferResult TransferDialog::read(ConfigurationModel& model, DeviceImage& readImage,
                                    LinkPort& port) {
    return run([&](LinkEnvironment& env) { return ReadDevice(model, readImage, port, env); }, port,
               "read");
}

TransferResult TransferDialog::write(const ConfigurationModel& model, std::string_view code,
                                     LinkPort& port, bool verify) {
    return run([&](LinkEnvironment& env) { return WriteDevice(model, code, port, env, verify); },
               port, "write");
}

void TransferDialog::setStepProgress(int position) {
    // Positions above Range are clamped; values below zero are passed on unchanged.
    stepBar_->setValue(std::min(position, CpuBlockProtocol::Range));
}

void TransferDialog::setOverallProgress(int position) {
    overallBar_->setValue(std::min(position, CpuBlockProtocol::Range));
}

void TransferDialog::setStepText(LinkText text) {
    stepLabel_->setText(textOf(text));
}

void TransferDialog::setCaption(LinkText text) {
    setWindowTitle(textOf(text));
}

void TransferDialog::setOverallText(LinkText text) {
    overallLabel_->setText(textOf(text));
}

void TransferDialog::showMessage(MessageKind kind, LinkText text) {
    // An outside message sink takes every message, including those during a run.
    if (messages_) return messages_->showMessage(kind, text);
    // During an operation the messages are gathered and told in one box at its end.
    if (running_) {
        // Gathered messages are merged into the final report by tellOutcome.
        told_.push_back({kind, textOf(text).toStdString()});
        return;
    }
    QWidget* owner = parentWidget() ? parentWidget() : this;
    switch (kind) {
    case MessageKind::Information:
        QMessageBox::information(owner, QString(), textOf(text));
        break;
    case MessageKind::Error:
        QMessageBox::critical(owner, QString(), textOf(text));
        break;
    case MessageKind::Plain:
        QMessageBox(QMessageBox::NoIcon, QString(), textOf(text), QMessageBox::Ok, owner).exec();
        break;
    }
}

bool TransferDialog::confirm(LinkText question) {
    // Reset on every call, so it speaks only of the latest question.
    compareChosen_ = false;
    // Unattended runs answer yes without asking.
    if (unattended_) return true;
    if (messages_) return messages_->confirm(question);
    QMessageBox box(QMessageBox::Question, QString(), textOf(question),
                    QMessageBox::Ok | QMessageBox::Cancel, parentWidget() ? parentWidget() : this);
    QPushButton* compare = nullptr;
    // A non-empty caption adds a third button; choosing it declines the question and sets
    // compareChosen_.
    if (!compareFirstCaption.isEmpty()) {
        compare = box.addButton(compareFirstCaption, QMessageBox::ActionRole);
        compare->setObjectName("CompareFirst");
    }
    box.exec();
    if (compare && box.clickedButton() == compare) {
        compareChosen_ = true;
        return false;
    }
    // Any button other than Ok declines, including the Cancel that Escape triggers.
    return box.clickedButton() == box.button(QMessageBox::Ok);
}

void TransferDialog::tellOutcome(const TransferResult& result, const std::string& portName) {
    const auto text = [this](std::string_view key) {
        return FromWindows1251(texts_.text(key)).toStdString();
    };
    // The gathered messages, the result and a port hint are merged into one report; told_ is
    // cleared so they are not told twice.
    const TransferReport report =
        ComposeTransferReport(told_, result, portName, text("F2_PORT_HINT"));
    told_.clear();
    // An empty report shows no box at all.
    if (report.text.empty()) return;
    const QMessageBox::Icon icon = report.kind == MessageKind::Error ? QMessageBox::Critical
                                   : report.kind == MessageKind::Information
                                       ? QMessageBox::Information
                                       : QMessageBox::NoIcon;
    QMessageBox box(icon, QString(), QString::fromStdString(report.text), QMessageBox::Ok,
                    parentWidget() ? parentWidget() : this);
    QPushButton* save = nullptr;
    // Saving the trace is offered only for a failed run whose trace file was kept.
    if (report.failed && !lastTrace_.isEmpty()) {
        save =
            box.addButton(QString::fromStdString(text("F2_SAVE_TRACE")), QMessageBox::ActionRole);
        save->setAccessibleName(save->text());
    }
    box.exec();
    if (save && box.clickedButton() == save) saveTrace();
}

void TransferDialog::saveTrace() {
    QWidget* owner = parentWidget() ? parentWidget() : this;
    const QString target =
        QFileDialog::getSaveFileName(owner, FromWindows1251(texts_.text("F2_SAVE_TRACE")),
                                     QFileInfo(lastTrace_).fileName(), QStringLiteral("*.txt"));
    if (target.isEmpty()) return;
    QFile kept(lastTrace_);
    // A kept trace that cannot be opened counts as a failed save.
    const Status saved =
        kept.open(QIODevice::ReadOnly) ? SaveAtomically(target, kept.readAll()) : Status(Failure{});
    if (!saved.ok())
        QMessageBox::critical(owner, QString(),
                              FromWindows1251(texts_.text("F2_TRACE_NOT_SAVED")) + "\n" + target);
}

void TransferDialog::closeEvent(QCloseEvent* event) {
    // Closing during a run becomes a cancel request, and the window stays open.
    if (running_) {
        requestCancel();
        event->ignore();
    } else
        QDialog::closeEvent(event);
}

void TransferDialog::keyPressEvent(QKeyEvent* event) {
    // During a run, Escape requests a cancel instead of rejecting the dialog; all other keys go on
    // to QDialog.
    if (running_ && event->key() == Qt::Key_Escape) return requestCancel();
    QDialog::keyPressEvent(event);
}

} // namespace skarvion
