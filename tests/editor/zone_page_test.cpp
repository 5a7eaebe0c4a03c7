/*
 * Test of ZonePage in control-panel mode. It walks through zone-type radio buttons on inputs 2 and
 * 4, where input 2's choice changes which types input 4 may take, and stores a swinger count typed
 * into the page.
 */
#include "editor/zone_page.h"

#include "dialogs/number_edit.h"

#include "page_test_support.h"

#include <QRadioButton>

using namespace skarvion;
using namespace skarvion::testing;

namespace {

// Finds the radio button "RBtypez<index>". If it is missing, it records a non-fatal failure naming
// the index.
QRadioButton* button(QWidget& page, int index) {
    auto* b = page.findChild<QRadioButton*>(QStringLiteral("RBtypez%1").arg(index));
    EXPECT_NE(b, nullptr) << index;
    return b;
}

} // namespace

class ZonePageTest : public PageTest {};

// Input 2 is entry/exit and input 4 walk-through. On input 2, button 0 is hidden, button 1 checked
// and button 4 disabled. Choosing perimeter, button 3, turns input 4's walk-through into 24-hour
// in the same single modification. On input 4, buttons 1 and 4 are then disabled.
TEST_F(ZonePageTest, InputTwoAsPerimeterEndsWalkThroughZones) {
    model.OperatingMode = ControlPanelMode;
    model.input(2).ZoneType = ZoneEntryExit;
    model.input(4).ZoneType = ZoneWalkThrough;
    ZonePage page(context);
    select(KindExtraInfo, 2);
    page.fill();
    EXPECT_FALSE(button(page, 0)->isVisibleTo(&page));
    EXPECT_TRUE(button(page, 1)->isChecked());
    EXPECT_FALSE(button(page, 4)->isEnabled());
    button(page, 3)->click();
    EXPECT_EQ(model.input(2).ZoneType, ZonePerimeter);
    EXPECT_EQ(model.input(4).ZoneType, Zone24Hour);
    EXPECT_EQ(modified, 1);

    select(KindExtraInfo, 4);
    page.fill();
    EXPECT_TRUE(button(page, 2)->isChecked());
    EXPECT_FALSE(button(page, 1)->isEnabled());
    EXPECT_FALSE(button(page, 4)->isEnabled()) << "input 2 is no longer entry/exit";

    // setText alone stores 9 and counts the second modification, with no key press or focus
    // change.
    page.findChild<NumberEdit*>(QStringLiteral("ENumSwinger"))->setText(QStringLiteral("9"));
    EXPECT_EQ(model.input(4).SwingerCount, 9);
    EXPECT_EQ(modified, 2);
}
