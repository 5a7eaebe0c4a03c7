#include "dialogs/settings_dialog.h"

#include "dialogs/number_edit.h"
#include "dialogs/up_down.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace skarvion;

namespace {

class SettingsDialogTest : public ::testing::Test {
  protected:
    // Runs the dialog, lets `edit` change it while shown, then closes it.
    bool runDialog(SettingsDialog& form, const std::function<void()>& edit, bool accept) {
        QTimer::singleShot(0, &form, [&] {
            edit();
            accept ? form.accept() : form.reject();
        });
        return form.execOnPage(SettingsDialog::Page::General);
    }

    QTemporaryDir dir;
    QSettings settings{dir.filePath("prefs.ini"), QSettings::IniFormat};
    Preferences preferences{settings};
    LanguageTexts texts;
    QString programDir = dir.path() + '/';
};

} // namespace

TEST_F(SettingsDialogTest, FirstStartNormalisesTheStoredValues) {
    SettingsDialog form(preferences, texts, programDir);
    form.setPorts({"ttyS0", "ttyUSB0"}, false);
    form.loadStoredValues();
    // No stored port: nothing is selected and an empty choice is stored.
    EXPECT_EQ(form.selectedPort(), "");
    EXPECT_EQ(preferences.cpuPort(), QString());
    EXPECT_EQ(preferences.workPath(), programDir);
    // The next activation takes the likeliest adapter: USB before the built-in UART.
    form.setPorts({"ttyS0", "ttyUSB0"}, false);
    EXPECT_EQ(form.selectedPort(), "ttyUSB0");
}

// An adapter unplugged at start keeps its place as the chosen port.
TEST_F(SettingsDialogTest, AnAbsentStoredPortStaysChosen) {
    preferences.setCpuPort("ttyUSB1");
    SettingsDialog form(preferences, texts, programDir);
    form.setPorts({"ttyS0"}, false);
    EXPECT_EQ(form.selectedPort(), "ttyUSB1");
    EXPECT_EQ(preferences.cpuPort(), "ttyUSB1");
    form.setPorts({"ttyS0", "ttyUSB1"}, false);
    EXPECT_EQ(form.selectedPort(), "ttyUSB1");
}

TEST_F(SettingsDialogTest, CancelPutsBackWhatWasShown) {
    settings.setValue("FileCount", 5);
    SettingsDialog form(preferences, texts, programDir);
    form.setPorts({"ttyS0", "ttyUSB0"}, false);
    auto* length = form.findChild<NumberEdit*>("EditLetNum1");
    ASSERT_NE(length, nullptr);

    EXPECT_FALSE(runDialog(
        form, [&] { length->setNumber(9); }, false));
    EXPECT_EQ(form.fileListLength(), 5);
    EXPECT_EQ(preferences.fileCount(), 5);

    EXPECT_TRUE(runDialog(
        form, [&] { length->setNumber(8); }, true));
    EXPECT_EQ(preferences.fileCount(), 8);
}

TEST_F(SettingsDialogTest, ADevicePathCanBeTyped) {
    SettingsDialog form(preferences, texts, programDir);
    form.setPorts({}, true);
    auto* selector = form.findChild<QComboBox*>("ComboBox7");
    ASSERT_NE(selector, nullptr);
    EXPECT_TRUE(selector->isEditable());
    EXPECT_EQ(selector->itemText(selector->count() - 1), uiText(texts, "F4_OPT_SIMULATED"));
    EXPECT_TRUE(runDialog(
        form, [&] { selector->setEditText("/dev/pts/9"); }, true));
    EXPECT_EQ(preferences.cpuPort(), "/dev/pts/9");
}

// Find watches a fake port list: the adapter plugged in on the third look is
// selected, and its description shows as the tooltip of the listed ports.
TEST_F(SettingsDialogTest, FindSelectsThePortThatAppearsAndPortsShowWhatTheyAre) {
    const SerialPortRecord builtIn{"ttyS0",      "/dev/ttyS0", "", "",
                                   std::nullopt, std::nullopt, "", false};
    const SerialPortRecord adapter{"ttyUSB0", "/dev/ttyUSB0", "FT232R USB UART", "FTDI",
                                   0x0403,    0x6001,         "A10K3Q",          false};
    int looks = 0;
    SettingsDialog form(preferences, texts, programDir);
    form.setPortLister([&] {
        ++looks;
        return looks < 3 ? std::vector<SerialPortRecord>{builtIn}
                         : std::vector<SerialPortRecord>{builtIn, adapter};
    });
    form.setPorts({"ttyS0"}, false);
    form.findPort(5000, 10);
    EXPECT_EQ(form.selectedPort(), "ttyUSB0");

    form.setPorts({"ttyS0", "ttyUSB0"}, false);
    auto* selector = form.findChild<QComboBox*>("ComboBox7");
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(
        selector->itemData(1, Qt::ToolTipRole).toString(),
        QString::fromUtf8("ttyUSB0  FT232R USB UART, FTDI, USB 0403:6001, серийный номер A10K3Q"));
}

// The fixed line settings stand in their titled groups: the base settings,
// and the advanced ones holding the device check and the flow control.
TEST_F(SettingsDialogTest, TheLinePageShowsItsGroupTitles) {
    SettingsDialog form(preferences, texts, programDir);
    const auto group = [&form](const char* name) {
        auto* found = form.findChild<QGroupBox*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    };
    QGroupBox* base = group("GroupBox1");
    QGroupBox* advanced = group("GroupBox2");
    QGroupBox* flow = group("GroupBox5");
    ASSERT_TRUE(base && advanced && flow);
    EXPECT_EQ(base->title(), QString::fromUtf8("Основные параметры"));
    EXPECT_EQ(advanced->title(), QString::fromUtf8("Дополнительные параметры"));
    EXPECT_EQ(flow->title(), QString::fromUtf8("Управление потоком"));
    EXPECT_TRUE(base->isAncestorOf(form.findChild<QComboBox*>("ComboBox2")));
    EXPECT_TRUE(base->isAncestorOf(form.findChild<QWidget*>("RadioGroup2")));
    EXPECT_TRUE(advanced->isAncestorOf(form.findChild<QCheckBox*>("CheckBox1")));
    EXPECT_TRUE(advanced->isAncestorOf(flow));
    for (const char* name : {"RadioGroup3", "RadioGroup4", "RadioGroup5"})
        EXPECT_TRUE(flow->isAncestorOf(form.findChild<QWidget*>(name))) << name;
    // Shown, never changed.
    for (const QRadioButton* button : form.findChildren<QRadioButton*>())
        EXPECT_FALSE(button->isEnabled());
}

// The recent-files arrows are as tall as their field, not two tall buttons.
TEST_F(SettingsDialogTest, TheListLengthArrowsMatchTheirField) {
    SettingsDialog form(preferences, texts, programDir);
    form.show();
    QApplication::processEvents();
    auto* length = form.findChild<NumberEdit*>("EditLetNum1");
    auto* arrows = form.findChild<UpDown*>("UpDown1");
    ASSERT_TRUE(length && arrows);
    EXPECT_LE(arrows->height(), length->height());
}
