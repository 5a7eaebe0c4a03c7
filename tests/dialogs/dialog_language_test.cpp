// Every dialog shown in each language: no Cyrillic left with the English
// file, no English word in the built-in Russian but the names it keeps.

#include "dialogs/about_dialog.h"
#include "dialogs/audio_dialog.h"
#include "dialogs/phone_dialog.h"
#include "dialogs/provision_dialog.h"
#include "dialogs/settings_dialog.h"
#include "locale/language_texts.h"
#include "locale/qt_translation.h"
#include "recording_launcher.h"
#include "visible_texts.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace skarvion;
using namespace skarvion::testing;

namespace {

class DialogLanguageTest : public ::testing::TestWithParam<bool> {
  protected:
    DialogLanguageTest() {
        if (GetParam())
            texts.applyLanguageFile(QStringLiteral(SKARVION_LANG_SOURCE_DIR "/English.ini"),
                                    QString());
        // Standard buttons are Qt's own texts, translated as the window does.
        qtTranslated = qt.follow(texts.locale());
    }

    // The texts of each dialog as the user sees it, shown in turn.
    QStringList everyDialogText() {
        const std::function<std::unique_ptr<QDialog>()> dialogs[] = {
            [&] { return std::make_unique<AboutDialog>(launcher, texts); },
            [&] { return std::make_unique<AudioDialog>(texts); },
            [&] {
                auto phone = std::make_unique<PhoneDialog>();
                phone->prepare(texts, QString(), true);
                return phone;
            },
            [&] {
                return std::make_unique<ProvisionDialog>(
                    texts, [](const Site&, const QString&) { return QString(); });
            },
            [&] {
                auto form = std::make_unique<SettingsDialog>(preferences, texts, dir.path());
                form->setPorts({"ttyUSB0"}, true);
                form->loadStoredValues();
                form->applyTexts();
                return form;
            },
        };
        QStringList shown;
        for (const auto& make : dialogs) {
            const std::unique_ptr<QDialog> dialog = make();
            dialog->show();
            shown << VisibleTexts(*dialog);
            dialog->hide();
        }
        return shown;
    }

    QTemporaryDir dir;
    QSettings settings{dir.filePath("prefs.ini"), QSettings::IniFormat};
    Preferences preferences{settings};
    RecordingLauncher launcher;
    LanguageTexts texts;
    QtTranslation qt;
    bool qtTranslated = false;
};

} // namespace

TEST_P(DialogLanguageTest, EveryTextIsInTheChosenLanguage) {
    if (!GetParam() && !qtTranslated) GTEST_SKIP() << "Qt's Russian translation is not installed";
    const QStringList shown = everyDialogText();
    ASSERT_FALSE(shown.isEmpty());
    if (GetParam()) {
        // The built-in language keeps its own name in the language list.
        QStringList foreign = RussianTexts(shown);
        foreign.removeIf([](const QString& text) { return text.startsWith("LangComboBox: "); });
        EXPECT_EQ(foreign.join('\n').toStdString(), "");
    } else {
        EXPECT_EQ(EnglishWords(shown).join('\n').toStdString(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogLanguageTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "BuiltIn"; });
