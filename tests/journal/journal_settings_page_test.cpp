#include "journal/journal_settings_page.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace skarvion;

namespace {

template <typename Control> Control* control(QWidget& page, const char* name) {
    auto* found = page.findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace

// The page shows the stored choice, edits only the chosen kind of database
// and gives back what was typed, keeping what it does not show.
TEST(JournalSettingsPageTest, ShowsAndEditsTheChosenDatabase) {
    LanguageTexts texts;
    JournalSettingsPage page(texts);
    JournalSettings stored;
    stored.file = QStringLiteral("/data/journal.sqlite");
    stored.waitMs = 4000;
    page.load(stored);
    EXPECT_TRUE(control<QRadioButton>(page, "JournalLocal")->isChecked());
    EXPECT_TRUE(control<QLineEdit>(page, "JournalFile")->isEnabled());
    EXPECT_FALSE(control<QLineEdit>(page, "JournalHost")->isEnabled());
    EXPECT_EQ(page.settings(), stored);

    control<QRadioButton>(page, "JournalShared")->setChecked(true);
    EXPECT_FALSE(control<QLineEdit>(page, "JournalFile")->isEnabled());
    control<QLineEdit>(page, "JournalHost")->setText(" db.example.org ");
    control<QSpinBox>(page, "JournalPort")->setValue(5433);
    control<QLineEdit>(page, "JournalName")->setText("installs");
    control<QLineEdit>(page, "JournalUser")->setText("team");
    const JournalSettings chosen = page.settings();
    EXPECT_EQ(chosen.backend, JournalBackend::PostgreSQL);
    EXPECT_EQ(chosen.host, "db.example.org");
    EXPECT_EQ(chosen.port, 5433);
    EXPECT_EQ(chosen.database, "installs");
    EXPECT_EQ(chosen.user, "team");
    EXPECT_EQ(chosen.waitMs, 4000);

    // Every field a user reads is named for assistive technology.
    for (const char* name :
         {"JournalFile", "JournalHost", "JournalPort", "JournalName", "JournalUser"})
        EXPECT_FALSE(control<QWidget>(page, name)->accessibleName().isEmpty()) << name;
}
