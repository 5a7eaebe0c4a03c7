#include "link/transfer_dialog.h"

#include "link/device_operations.h"
#include "link/link_texts.h"
#include "model/windows1251.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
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
    cancelButton_ = buttons->button(QDialogButtonBox::Cancel);
    setObjectName("FormWRCPU");
    setWindowModality(Qt::ApplicationModal);
    stepLabel_->setObjectName("Label1");
    overallLabel_->setObjectName("Label2");
    cancelButton_->setObjectName("BitBtn1");
    // An exchange always runs to its end; the button only shows that it cannot be stopped.
    cancelButton_->setEnabled(false);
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

template <class Operation> TransferResult TransferDialog::run(Operation operation) {
    if (parentWidget()) {
        const QRect owner = parentWidget()->frameGeometry();
        adjustSize();
        move(owner.left() + (owner.width() - width()) / 2,
             owner.top() + (owner.height() - height()) / 2);
    }
    running_ = true;
    show();
    LinkEnvironment environment{clock_, pump_, *this, *this, *this};
    TransferResult result = operation(environment);
    running_ = false;
    hide();
    return result;
}

TransferResult TransferDialog::read(ConfigurationModel& model, DeviceImage& readImage,
                                    LinkPort& port) {
    return run([&](LinkEnvironment& env) { return ReadDevice(model, readImage, port, env); });
}

TransferResult TransferDialog::write(const ConfigurationModel& model, std::string_view code,
                                     LinkPort& port) {
    return run([&](LinkEnvironment& env) { return WriteDevice(model, code, port, env); });
}

void TransferDialog::setStepProgress(int position) {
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
    if (messages_) return messages_->showMessage(kind, text);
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
    compareChosen_ = false;
    if (messages_) return messages_->confirm(question);
    QMessageBox box(QMessageBox::Question, QString(), textOf(question),
                    QMessageBox::Ok | QMessageBox::Cancel, parentWidget() ? parentWidget() : this);
    QPushButton* compare = nullptr;
    if (!compareFirstCaption.isEmpty()) {
        compare = box.addButton(compareFirstCaption, QMessageBox::ActionRole);
        compare->setObjectName("CompareFirst");
    }
    box.exec();
    if (compare && box.clickedButton() == compare) {
        compareChosen_ = true;
        return false;
    }
    return box.clickedButton() == box.button(QMessageBox::Ok);
}

void TransferDialog::closeEvent(QCloseEvent* event) {
    if (running_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TransferDialog::keyPressEvent(QKeyEvent* event) {
    if (running_ && event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

} // namespace skarvion
