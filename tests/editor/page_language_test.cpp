// Every text a page shows follows the chosen language: with the English file
// no Cyrillic letter is left on any page, and the built-in Russian pages show
// no English word but the names a Russian interface keeps.

#include "editor/page_area.h"

#include "page_test_support.h"
#include "visible_texts.h"

using namespace skarvion;
using namespace skarvion::testing;

namespace {

class PageLanguageTest : public PageTest {
  protected:
    // The texts of every page, shown in turn from the tree.
    QStringList everyPageText() {
        PageArea area(context);
        QStringList texts;
        for (const TreeNode& node : SettingsTreeNodes()) {
            area.dispatch(node);
            if (NodePage(node.kind) == PageId::None || !area.currentPage()) continue;
            for (const QString& text : VisibleTexts(*area.currentPage()))
                texts << QString(PageName(NodePage(node.kind))) + " / " + text;
        }
        return texts;
    }
};

} // namespace

TEST_F(PageLanguageTest, EnglishPagesShowNoRussian) {
    texts.applyLanguageFile(QStringLiteral(SKARVION_LANG_SOURCE_DIR "/English.ini"), QString());
    const QStringList shown = everyPageText();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(RussianTexts(shown).join('\n').toStdString(), "");
}

TEST_F(PageLanguageTest, RussianPagesShowNoEnglishWords) {
    EXPECT_EQ(EnglishWords(everyPageText()).join('\n').toStdString(), "");
}
