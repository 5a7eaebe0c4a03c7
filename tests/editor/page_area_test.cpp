#include "editor/page_area.h"

#include "page_test_support.h"
#include "phone_test_support.h"

#include <QLabel>
#include <QLayout>

#include <set>

using namespace skarvion;
using namespace skarvion::testing;

namespace {

class PageAreaTest : public PageTest {
  protected:
    PageArea area{context};
};

} // namespace

// Every node of the tree brings a built page to the front, named as its page,
// and loading it edits nothing; a node without a page leaves the page before.
TEST_F(PageAreaTest, EveryNodeShowsItsOwnBuiltPage) {
    model = ModelWithPhones({1, 2});
    std::set<PageId> shown;
    for (const TreeNode& node : SettingsTreeNodes()) {
        const QWidget* before = area.currentWidget();
        area.dispatch(node);
        const PageId id = NodePage(node.kind);
        if (id == PageId::None) {
            EXPECT_EQ(area.currentWidget(), before) << node.kind;
            continue;
        }
        ASSERT_NE(area.currentPage(), nullptr) << node.kind;
        EXPECT_EQ(area.currentPage()->objectName(), PageName(id)) << node.kind;
        EXPECT_STRNE(PageName(id), "") << node.kind;
        EXPECT_EQ(area.currentPage(), area.page(id)) << "made once, " << PageName(id);
        shown.insert(id);
    }
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(PageCount - 1)) << "every page serves a node";
    EXPECT_EQ(modified, 0);
    EXPECT_FALSE(context.PageUpdating);
}

TEST_F(PageAreaTest, PageNamesAreUnique) {
    std::set<std::string> names;
    for (int i = 1; i < PageCount; ++i)
        EXPECT_TRUE(names.insert(PageName(static_cast<PageId>(i))).second)
            << PageName(static_cast<PageId>(i));
}

// Asking for a page that is not registered is a programming fault: a debug
// build stops, a release build shows the fault instead of an empty page.
TEST_F(PageAreaTest, AnUnregisteredPageIsAVisibleFault) {
#ifdef QT_NO_DEBUG
    const std::unique_ptr<EditorPage> page = CreatePage(PageId::None, context);
    EXPECT_EQ(page->objectName(), "MissingPage");
    const auto* text = page->findChild<QLabel*>("MissingPageText");
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->text().isEmpty());
#else
    EXPECT_DEATH(CreatePage(PageId::None, context), "no page registered");
#endif
}

// The summaries sit within the same margins as the pages with controls.
TEST_F(PageAreaTest, EveryPageHasTheSameMargins) {
    const QMargins first = area.page(PageId::ProjectOverview)->layout()->contentsMargins();
    EXPECT_GT(first.left(), 0);
    for (int id = 1; id < PageCount; ++id) {
        QWidget* page = area.page(static_cast<PageId>(id));
        ASSERT_NE(page->layout(), nullptr) << page->objectName().toStdString();
        EXPECT_EQ(page->layout()->contentsMargins(), first) << page->objectName().toStdString();
    }
}
