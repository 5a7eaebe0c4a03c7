#pragma once

// Answering the modal dialogs a widget test opens: the answer runs on the
// dialog as soon as it is the active modal widget, inside its exec().

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace skarvion::testing {

// Runs `answer` on the next modal dialog of type T as soon as it shows.
template <typename T> void whenShown(std::function<void(T&)> answer) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(*dialog);
        }
    });
    timer->start(20);
}

// Presses the accepting button of the dialog's button box.
inline void clickOk(QDialog& dialog) {
    auto* box = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) return button->click();
    FAIL() << "no OK button";
}

} // namespace skarvion::testing
