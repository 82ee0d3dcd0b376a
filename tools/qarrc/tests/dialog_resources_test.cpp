// QAR-Draw's dialog templates as the toolkit will load them: every template
// with its frame size and each item's id, class, place and text.
#include "platform/pmdlg.h"
#include "platform/pmres.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
// Checks the compiled dialog templates of module 0 against tables of expected values: the frame
// sizes first, then the class, place, text and style of single items, and finally rules that hold
// across dialogs, such as having one default button. Each test loads its templates by id and frees
// them again, so the tests share nothing but the constant tables. A change to a dialog's layout
// has to be repeated in the rows here.
struct ItemRow {
  USHORT dialog, id;
  const char *cls;
  SHORT x, y, cx, cy;
  const char *text;  // nullptr: not checked (texts the toolkit fills in)
  ULONG style;       // bits that must be set
};

// One row for each checked item, found by dialog and item id together, since ids such as 1 and 2
// recur in many dialogs. The static lines of 9050 have no rows; the about box test covers them.
// The rows of 889 have -1 for their place, which turns that check off.
const ItemRow kItems[] = {
    {9050, 2, WC_BUTTON, 60, 11, 40, 14, "Cancel", 0},
    {9050, 1, WC_BUTTON, 150, 11, 40, 14, "~Help", BS_DEFAULT},
    {9051, 1, WC_BUTTON, 156, 49, 48, 12, nullptr, BS_DEFAULT},
    {9051, 2, WC_BUTTON, 156, 29, 48, 12, nullptr, 0},
    {9051, 4, WC_BUTTON, 156, 9, 48, 12, nullptr, 0},
    {9051, 5, WC_STATIC, 35, 8, 115, 55, nullptr, DT_WORDBREAK},
    {9051, 9001, WC_STATIC, 6, 48, 20, 20, "#12", SS_ICON},
    {9052, 9001, WC_STATIC, 6, 48, 20, 20, "#13", SS_ICON},
    {9052, 5, WC_STATIC, 35, 8, 115, 55, nullptr, DT_WORDBREAK},
    {9053, 9001, WC_STATIC, 6, 48, 20, 20, "#14", SS_ICON},
    {9053, 4, WC_BUTTON, 156, 9, 48, 12, nullptr, 0},
    {9054, 9082, WC_ENTRYFIELD, 50, 74, 100, 8, "", 0},
    {9054, 9083, WC_LISTBOX, 4, 2, 86, 56, "", 0},
    {9054, 1, WC_BUTTON, 113, 30, 38, 12, "~Open", BS_DEFAULT},
    {9054, 2, WC_BUTTON, 113, 12, 38, 12, "Cancel", 0},
    {9054, 9081, WC_STATIC, 38, 60, 130, 10, "", 0},
    {9054, 9084, WC_STATIC, 2, 84, 140, 10, "", 0},
    {9055, 2, WC_BUTTON, 34, 6, 38, 12, "Cancel", BS_DEFAULT},
    {9055, 4, WC_STATIC, 10, 42, 90, 8, "", DT_CENTER},
    {9055, 5, WC_STATIC, 10, 26, 90, 8, "", DT_CENTER},
    {9056, 9082, WC_ENTRYFIELD, 12, 20, 104, 8, "", 0},
    {9056, 9081, WC_STATIC, 80, 33, 72, 12, "", DT_RIGHT},
    {9056, 9084, WC_STATIC, 2, 33, 75, 12, "Save file as:", 0},
    {9056, 1, WC_BUTTON, 120, 19, 35, 12, "~Save", BS_DEFAULT},
    {9056, 2, WC_BUTTON, 120, 1, 35, 12, "Cancel", 0},
    {9057, 1, WC_BUTTON, 126, 7, 35, 12, "~Help", BS_DEFAULT},
    {9057, 2, WC_BUTTON, 82, 7, 35, 12, "Cancel", 0},
    {9057, 4, WC_LISTBOX, 1, 27, 159, 98, "", 0},
    {9057, 5, WC_STATIC, 6, 127, 95, 8, "Select help topic...", 0},
    {9057, 6, WC_BUTTON, 2, 9, 74, 10, "Fresh Window", BS_CHECKBOX},
    {9058, 1, WC_BUTTON, 159, 2, 35, 12, "~Topics", BS_DEFAULT},
    {9058, 2, WC_BUTTON, 45, 2, 35, 12, "Cancel", 0},
    {9058, 4, WC_LISTBOX, 3, 21, 252, 133, "", 0},
    {9058, 5, WC_BUTTON, 121, 2, 35, 12, "~Next", 0},
    {9058, 6, WC_BUTTON, 83, 2, 35, 12, "~Prev", 0},
    {9059, 5, WC_ENTRYFIELD, 5, 6, 210, 12, "", 0},
    {9059, 1, WC_BUTTON, 185, 59, 35, 12, "OK", BS_DEFAULT},
    {9059, 2, WC_BUTTON, 185, 39, 35, 12, "Cancel", 0},
    {9059, 4, WC_STATIC, 5, 27, 170, 46, nullptr, DT_WORDBREAK},
    {888, 1, WC_BUTTON, 130, 76, 38, 12, "OK", BS_DEFAULT},
    {888, 2, WC_BUTTON, 130, 56, 38, 12, "Cancel", 0},
    // The units buttons reach the grid column, so their texts fit.
    {888, 4, WC_BUTTON, 5, 61, 66, 12, "inches", BS_RADIOBUTTON},
    {888, 5, WC_BUTTON, 5, 46, 66, 12, "centimeters", BS_RADIOBUTTON},
    {888, 6, WC_BUTTON, 75, 61, 45, 12, "1 unit", BS_RADIOBUTTON},
    {888, 7, WC_BUTTON, 75, 46, 45, 12, "1/2 unit", BS_RADIOBUTTON},
    {888, 8, WC_BUTTON, 75, 31, 45, 12, "1/4 unit", BS_RADIOBUTTON},
    {888, 9, WC_BUTTON, 75, 16, 50, 12, "1/8 unit", BS_RADIOBUTTON},
    {888, 10, WC_BUTTON, 75, 1, 50, 12, "1/16 unit", BS_RADIOBUTTON},
    {889, 4, WC_BUTTON, -1, -1, -1, -1, "Arrow at start of line", BS_CHECKBOX},
    {889, 5, WC_BUTTON, -1, -1, -1, -1, "Arrow at end of line", BS_CHECKBOX},
    {889, 1, WC_BUTTON, -1, -1, -1, -1, "OK", BS_DEFAULT},
    {889, 2, WC_BUTTON, -1, -1, -1, -1, "Cancel", 0},
};

const struct {
  USHORT id;
  SHORT cx, cy;
} kFrames[] = {{9050, 260, 130}, {9051, 205, 73}, {9052, 205, 73}, {9053, 205, 73},
               {9054, 170, 96},  {9055, 110, 68}, {9056, 166, 47}, {9057, 165, 140},
               {9058, 254, 152}, {9059, 222, 78}, {888, 175, 93}};

// Returns the first item with this id, or nullptr. The pointer leads into the template's own
// array, so it must not be used after PmResFreeDialog.
const PMDLGITEMTPL *Find(const PMDLGTPL *d, USHORT id) {
  for (USHORT i = 0; i < d->count; i++)
    if (d->items[i].id == id) return &d->items[i];
  return nullptr;
}

TEST(DialogResources, FramesHaveTheirSizesATitleBarAndADialogBorder) {
  for (const auto &f : kFrames) {
    PMDLGTPL *d = PmResLoadDialog(0, f.id);
    // A fatal assertion, because the lines below dereference d; the id is streamed to tell which
    // row of the table failed.
    ASSERT_NE(d, nullptr) << f.id;
    EXPECT_EQ(d->cx, f.cx) << f.id;
    EXPECT_EQ(d->cy, f.cy) << f.id;
    EXPECT_TRUE(d->flCreate & FCF_TITLEBAR) << f.id;
    EXPECT_TRUE(d->flCreate & FCF_DLGBORDER) << f.id;
    PmResFreeDialog(d);
  }
  // Dialog 889 has no row in kFrames, so this only makes sure that it loads.
  PMDLGTPL *lineEnds = PmResLoadDialog(0, 889);
  ASSERT_NE(lineEnds, nullptr);
  PmResFreeDialog(lineEnds);
}

TEST(DialogResources, ItemsSitWhereTheLayoutsPutThem) {
  for (const ItemRow &r : kItems) {
    // The template is loaded anew for every row, so rows may stand in any order and do not depend
    // on their neighbours.
    PMDLGTPL *d = PmResLoadDialog(0, r.dialog);
    ASSERT_NE(d, nullptr) << r.dialog;
    const PMDLGITEMTPL *it = Find(d, r.id);
    ASSERT_NE(it, nullptr) << r.dialog << " item " << r.id;
    // Class names are compared by content, as the template need not hold the same pointer as the
    // WC_ constant.
    EXPECT_STREQ(it->cls, r.cls) << r.dialog << " item " << r.id;
    // A negative x switches off all four place checks, not just the one for x.
    if (r.x >= 0) {
      EXPECT_EQ(it->x, r.x) << r.dialog << " item " << r.id;
      EXPECT_EQ(it->y, r.y) << r.dialog << " item " << r.id;
      EXPECT_EQ(it->cx, r.cx) << r.dialog << " item " << r.id;
      EXPECT_EQ(it->cy, r.cy) << r.dialog << " item " << r.id;
    }
    // nullptr skips the comparison, while "" demands an empty text, as for the entry field 9082.
    if (r.text) {
      EXPECT_STREQ(it->text, r.text) << r.dialog << " item " << r.id;
    }
    // Only the bits named in the row must be present; further bits are allowed, and a row with 0
    // passes for any style.
    EXPECT_EQ(it->style & r.style, r.style) << r.dialog << " item " << r.id;
    // Only buttons are looked at, since the low style bits mean something different in each window
    // class.
    if (std::strcmp(it->cls, WC_BUTTON) == 0) {
      // The program toggles its check boxes and radio buttons itself.
      ULONG type = it->style & BS_TYPEMASK;
      // The button type is a value within the masked bits, not a flag of its own, so it is
      // compared as a whole.
      EXPECT_NE(type, BS_AUTOCHECKBOX) << r.dialog << " item " << r.id;
      EXPECT_NE(type, BS_AUTORADIOBUTTON) << r.dialog << " item " << r.id;
    }
    PmResFreeDialog(d);
  }
}

// Exactly one default push button in every dialog, and a tab stop to start at.
TEST(DialogResources, EveryDialogHasOneDefaultButtonAndATabStop) {
  for (USHORT id : {9050, 9051, 9052, 9053, 9054, 9055, 9056, 9057, 9058, 9059, 888, 889}) {
    PMDLGTPL *d = PmResLoadDialog(0, id);
    ASSERT_NE(d, nullptr) << id;
    int defaults = 0, stops = 0;
    for (USHORT i = 0; i < d->count; i++) {
      // The && makes this 0 or 1 whatever the value of BS_DEFAULT, so the sum counts buttons. The
      // class is tested first because other classes use the same style bits for their own
      // purposes.
      defaults += std::strcmp(d->items[i].cls, WC_BUTTON) == 0 && (d->items[i].style & BS_DEFAULT);
      // The comparison with 0 turns the masked bit into 1; adding the mask itself would not give a
      // count.
      stops += (d->items[i].style & WS_TABSTOP) != 0;
    }
    // Counted over the whole template, so both a missing and a second default button fail.
    EXPECT_EQ(defaults, 1) << id;
    EXPECT_GT(stops, 0) << id;
    PmResFreeDialog(d);
  }
}

// The lines are recognised by their class alone, so their ids do not matter, but any further
// static item in this dialog would be counted too.
TEST(DialogResources, TheAboutBoxHasEightCentredLines) {
  PMDLGTPL *d = PmResLoadDialog(0, 9050);
  ASSERT_NE(d, nullptr);
  int lines = 0;
  for (USHORT i = 0; i < d->count; i++)
    if (std::strcmp(d->items[i].cls, WC_STATIC) == 0) {
      // Each static item must also be centred and have text, so an empty placeholder cannot make
      // up the number.
      lines++;
      EXPECT_TRUE(d->items[i].style & DT_CENTER) << d->items[i].text;
      EXPECT_GT(std::strlen(d->items[i].text), 0u);
    }
  EXPECT_EQ(lines, 8);
  PmResFreeDialog(d);
}
}  // namespace
