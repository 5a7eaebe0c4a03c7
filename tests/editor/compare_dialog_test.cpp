// The compare dialog: rows for known differences grouped by node, a row
// opening its page, the buttons each source offers, and equal configurations.

#include "editor/compare_dialog.h"

#include "editor/field_names.h"
#include "editor/settings_tree.h"
#include "model/model_operations.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace skarvion;

namespace {

class CompareDialogTest : public ::testing::Test {
  protected:
    QTreeWidget* rows(CompareDialog& dialog) {
        return dialog.findChild<QTreeWidget*>(QStringLiteral("CompareRows"));
    }
    QPushButton* button(CompareDialog& dialog, const char* name) {
        return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Finds a settings tree node by linear search over kind and input, returning -1 when none
    // matches.
    static int nodeIndex(int kind, int input) {
        const auto& nodes = SettingsTreeNodes();
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].kind == kind && nodes[i].input == input) return static_cast<int>(i);
        return -1;
    }

    LanguageTexts texts;
    // Each test starts from the startup model and copies it before changing the other side.
    ConfigurationModel current = StartupModel();
};

TEST_F(CompareDialogTest, KnownDifferencesAreGroupedByNodeAndOpenTheirPage) {
    // Four fields differ: two delays of input 2 and the number and empty flag of phone 3.
    ConfigurationModel other = current;
    other.input(2).ReactionTime = 25;
    other.input(2).LockoutTime = 9;
    other.phone(3).Number = "+79001234567";
    other.phone(3).Empty = 0;
    CompareDialog dialog(texts, CompareDialog::Source::File);
    dialog.compare(current, QStringLiteral("site.SK2050"), other, QStringLiteral("other.json"));

    QTreeWidget* tree = rows(dialog);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(dialog.differenceCount(), 4);
    // Column 2 is headed with the other configuration's name, column 1 holding the current values.
    EXPECT_EQ(tree->headerItem()->text(2), QStringLiteral("other.json"));
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    // In the order of the tree: the inputs before the phone book.
    const QTreeWidgetItem* phone = tree->topLevelItem(1);
    // Groups are named by their node path and follow the settings tree, so the phone book group
    // comes second.
    EXPECT_EQ(phone->text(0), QString::fromUtf8("Номера телефонов › Телефон 3"));
    ASSERT_EQ(phone->childCount(), 2);
    EXPECT_EQ(phone->child(0)->text(0), QString::fromUtf8("Номер телефона"));
    EXPECT_EQ(phone->child(0)->text(2), QString::fromUtf8("\"+79001234567\""));
    EXPECT_EQ(phone->child(1)->text(1), QString::fromUtf8("Вкл"));

    const QTreeWidgetItem* times = tree->topLevelItem(0);
    EXPECT_EQ(times->text(0), QString::fromUtf8("Вход 2 › Время"));
    ASSERT_EQ(times->childCount(), 2);
    const QStringList reaction{times->child(0)->text(0), times->child(0)->text(1),
                               times->child(0)->text(2)};
    // Delays are stored in half-seconds: 4 reads as 2,0 s and 25 as 12,5 s, with a decimal comma.
    EXPECT_EQ(reaction, (QStringList{QString::fromUtf8("Задержка на сработку"),
                                     QString::fromUtf8("2,0 сек"), QString::fromUtf8("12,5 сек")}));
    EXPECT_EQ(times->child(1)->text(0), QString::fromUtf8("Блокировка"));

    QSignalSpy opened(&dialog, &CompareDialog::nodeRequested);
    // A click on a difference row emits the index of the node holding its field, here the time
    // page of input 2.
    emit tree->itemClicked(times->child(1), 0);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0][0].toInt(), nodeIndex(KindInputTime, 2));
}

TEST_F(CompareDialogTest, EachSourceOffersItsButtons) {
    ConfigurationModel other = current;
    // The PIN alone differs, giving exactly one difference.
    other.PinCode = "9999";
    // Write shows only for a device, Take for a device or a file, and Close always.
    const struct {
        CompareDialog::Source source;
        bool write;
        bool take;
    } cases[] = {
        {CompareDialog::Source::Device, true, true},
        {CompareDialog::Source::File, false, true},
        {CompareDialog::Source::Shown, false, false},
    };
    for (const auto& c : cases) {
        CompareDialog dialog(texts, c.source);
        dialog.compare(current, QString(), other, QString());
        EXPECT_EQ(!button(dialog, "CompareWrite")->isHidden(), c.write);
        EXPECT_EQ(!button(dialog, "CompareTake")->isHidden(), c.take);
        EXPECT_FALSE(button(dialog, "CompareClose")->isHidden());
    }
    CompareDialog device(texts, CompareDialog::Source::Device);
    device.compare(current, QString(), other, QString());
    // Take emits takeRequested for the caller to act on.
    QSignalSpy take(&device, &CompareDialog::takeRequested);
    button(device, "CompareTake")->click();
    EXPECT_EQ(take.size(), 1);
}

// Equal configurations say so; once the project takes the other one, the
// dialog shows them equal.
TEST_F(CompareDialogTest, EqualConfigurationsSaySo) {
    ConfigurationModel other = current;
    other.PinCode = "9999";
    CompareDialog dialog(texts, CompareDialog::Source::File);
    dialog.compare(current, QString(), other, QString());
    auto* summary = dialog.findChild<QLabel*>(QStringLiteral("CompareSummary"));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->text(), QString::fromUtf8("Различий: 1"));
    EXPECT_TRUE(button(dialog, "CompareTake")->isEnabled());

    // Making the other configuration current compares again; with no difference left the summary
    // says so, the rows are hidden and Take is disabled.
    dialog.setCurrent(other);
    EXPECT_EQ(summary->text(), uiText(texts, "JOURNAL_COMPARE_SAME"));
    EXPECT_TRUE(rows(dialog)->isHidden());
    EXPECT_FALSE(button(dialog, "CompareTake")->isEnabled());
}

} // namespace
