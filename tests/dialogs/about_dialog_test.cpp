/*
 * Checks that the about dialog shows its version, the supported device version ranges and a logo
 * of a fixed size, and that clicking the mail and web labels hands a mailto URL and the web
 * address to the launcher. The fixture builds the dialog over a RecordingLauncher, whose opened
 * list the tests read.
 */
#include "dialogs/about_dialog.h"

#include "locale/language_texts.h"
#include "recording_launcher.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace skarvion;

namespace {

using skarvion::testing::RecordingLauncher;

class AboutDialogTest : public ::testing::Test {
  protected:
    QLabel* label(const char* name) { return form.findChild<QLabel*>(name); }

    RecordingLauncher launcher;
    LanguageTexts texts;
    AboutDialog form{launcher, texts};
};

TEST_F(AboutDialogTest, ShowsVersionAndSupportedDeviceVersions) {
    EXPECT_EQ(label("LabelVersion")->text(), QString::fromUtf8("Версия 6.2x.02"));
    EXPECT_EQ(label("LabelDeviceVersions")->text(),
              QString::fromUtf8("Для версий 2050 5.20-5.29, 6.20-6.29, 7.20-7.29"));
    EXPECT_EQ(label("ImageLogo")->pixmap().size(), QSize(340, 116));
}

TEST_F(AboutDialogTest, AddressLabelsOpenMailAndBrowser) {
    form.show();
    QTest::mouseClick(label("LabelMail"), Qt::LeftButton);
    QTest::mouseClick(label("LabelWeb"), Qt::LeftButton);
    // The mail label is clicked first, so opened[0] is checked as mailto and opened[1] as the web
    // address.
    ASSERT_EQ(launcher.opened.size(), 2u);
    EXPECT_EQ(launcher.opened[0].scheme(), "mailto");
    EXPECT_EQ(launcher.opened[0].path(), AboutDialog::supportMailAddress());
    EXPECT_EQ(launcher.opened[1], QUrl(AboutDialog::webAddress()));
}

} // namespace
