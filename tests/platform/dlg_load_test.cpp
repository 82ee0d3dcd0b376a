// Dialogs from templates: item positions from dialog units (bottom-up),
// classes of the children, static icons, and the failures of a missing or
// malformed template.
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QWindow>

#include "dlg_fixture.h"

namespace {
// Loads dialogs from compiled templates and checks the windows, classes, icons, focus and Qt
// properties that result, as well as the refusal of spoiled bytes. Sample is the template most
// tests share; Templates must register it before Load can find it by id. Expected positions come
// from WinMapDlgPoints and system values, so they follow the application font. The offsets in kBad
// count on Sample's title length and on the layout of its first item, so a change to either means
// working them out again.
DlgBytes Sample() {
  DlgBytes d(200, 100, kDlgFrame, "Sample", 4);
  d.item(1, PMRES_DLG_BUTTON, BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP, 150, 60, 40, 12, "OK");
  d.item(5, PMRES_DLG_ENTRYFIELD, WS_TABSTOP | ES_MARGIN, 10, 8, 100, 10, "start");
  d.item(6, PMRES_DLG_STATIC, SS_TEXT | DT_WORDBREAK, 10, 30, 100, 20, "~Name");
  d.item(7, PMRES_DLG_LISTBOX, WS_TABSTOP, 120, 8, 20, 40);
  return d;
}

TEST_F(DlgTest, ItemsSitAtTheirDialogUnitsFromTheBottomInsideTheBorder) {
  Templates({{100, Sample()}});
  HWND dlg = Load(100);
  ASSERT_NE(dlg, 0u);
  EXPECT_EQ(WinQueryWindowUShort(dlg, QWS_ID), 100);
  QFontMetrics fm(QApplication::font());
  // A dialog unit is a quarter of the average character width and an eighth of the character
  // height, so 4 by 8 units make one character cell.
  POINTL unit[1] = {{4, 8}};
  ASSERT_TRUE(WinMapDlgPoints(dlg, unit, 1, TRUE));
  EXPECT_EQ(unit[0].x, fm.averageCharWidth());
  EXPECT_EQ(unit[0].y, fm.height());
  LONG bx = WinQuerySysValue(HWND_DESKTOP, SV_CXDLGFRAME),
       by = WinQuerySysValue(HWND_DESKTOP, SV_CYDLGFRAME);
  struct {
    USHORT id;
    LONG x, y, cx, cy;
  } items[] = {
      {1, 150, 60, 40, 12}, {5, 10, 8, 100, 10}, {6, 10, 30, 100, 20}, {7, 120, 8, 20, 40}};
  for (const auto &it : items) {
    // Position and size are mapped as two points because the border offset applies to the position
    // alone. With an average character width of 8, x 150 becomes 300 pixels plus bx, and width 40
    // becomes 80.
    POINTL p[2] = {{it.x, it.y}, {it.cx, it.cy}};
    WinMapDlgPoints(dlg, p, 2, TRUE);
    SWP swp;
    ASSERT_TRUE(WinQueryWindowPos(WinWindowFromID(dlg, it.id), &swp)) << it.id;
    EXPECT_EQ(swp.x, bx + p[0].x) << it.id;
    EXPECT_EQ(swp.y, by + p[0].y) << it.id;
    EXPECT_EQ(swp.cx, p[1].x) << it.id;
    EXPECT_EQ(swp.cy, p[1].y) << it.id;
  }
  // The client area is the template's size; the title bar sits above it.
  POINTL size[1] = {{200, 100}};
  WinMapDlgPoints(dlg, size, 1, TRUE);
  SWP f;
  WinQueryWindowPos(dlg, &f);
  // The border counts on both sides of each dimension, while the title bar adds to the height
  // only.
  EXPECT_EQ(f.cx, size[0].x + 2 * bx);
  EXPECT_EQ(f.cy, size[0].y + 2 * by + WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR));
  // On Qt's screen the OK button (y 60) is above the entry field (y 8).
  EXPECT_LT(PmWindowWidget(WinWindowFromID(dlg, 1))->y(),
            PmWindowWidget(WinWindowFromID(dlg, 5))->y());
  WinDestroyWindow(dlg);
}

TEST_F(DlgTest, TheChildrenAreTheItemsInTemplateOrderWithTheirClasses) {
  Templates({{100, Sample()}});
  HWND dlg = Load(100);
  ASSERT_NE(dlg, 0u);
  std::vector<std::string> classes;
  HENUM e = WinBeginEnumWindows(dlg);
  for (HWND c = WinGetNextWindow(e); c; c = WinGetNextWindow(e)) {
    USHORT id = WinQueryWindowUShort(c, QWS_ID);
    if (id >= FID_SYSMENU && id <= FID_CLIENT) continue;  // the frame's own parts
    char cls[32];
    WinQueryClassName(c, sizeof cls, cls);
    classes.push_back(std::to_string(id) + " " + cls);
  }
  WinEndEnumWindows(e);
  // The WC_ names are string literals that join the id in front of them. Comparing in order also
  // checks that the enumeration follows the template.
  std::vector<std::string> want = {"1 " WC_BUTTON, "5 " WC_ENTRYFIELD, "6 " WC_STATIC,
                                   "7 " WC_LISTBOX};
  EXPECT_EQ(classes, want);
  char text[16];
  // The answer is the length without the NUL, 5 for "start" and again for "Other" below.
  EXPECT_EQ(WinQueryDlgItemText(dlg, 5, sizeof text, text), 5);
  EXPECT_STREQ(text, "start");
  EXPECT_TRUE(WinSetDlgItemText(dlg, 6, "Other"));
  EXPECT_EQ(WinQueryDlgItemText(dlg, 6, sizeof text, text), 5);
  EXPECT_EQ(static_cast<QLabel *>(PmWindowWidget(WinWindowFromID(dlg, 6)))->text(),
            QString("Other"));
  EXPECT_FALSE(WinSetDlgItemText(dlg, 99, "x")) << "no such item";
  // LM_INSERTITEM answers the index of the new item, 0 for the first row.
  EXPECT_EQ(WinSendDlgItemMsg(dlg, 7, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("row")), 0u);
  EXPECT_EQ(WinSendDlgItemMsg(dlg, 7, LM_QUERYITEMCOUNT, 0, 0), 1u);
  WinDestroyWindow(dlg);
}

// Icon items show the style's own question, error and warning icons.
TEST_F(DlgTest, IconItemsShowTheSystemIcons) {
  DlgBytes d(100, 60, kDlgFrame, "Icons", 3);
  d.item(1, PMRES_DLG_STATIC, SS_ICON, 5, 5, 20, 20, "#12");
  d.item(2, PMRES_DLG_STATIC, SS_ICON, 30, 5, 20, 20, "#13");
  d.item(3, PMRES_DLG_STATIC, SS_ICON, 55, 5, 20, 20, "#14");
  Templates({{101, d}});
  HWND dlg = Load(101);
  ASSERT_NE(dlg, 0u);
  // Indexed by id - 1, so "#12" is the question icon, "#13" the error icon and "#14" the warning
  // icon.
  const QStyle::StandardPixmap want[] = {
      QStyle::SP_MessageBoxQuestion, QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxWarning};
  for (USHORT id = 1; id <= 3; id++) {
    auto *l = qobject_cast<QLabel *>(PmWindowWidget(WinWindowFromID(dlg, id)));
    ASSERT_NE(l, nullptr);
    QImage shown = l->pixmap().toImage();
    // The reference comes from the label's own style at 32 pixels; another style or size would not
    // match pixel for pixel. Two null images compare equal, hence the separate check that
    // something is shown.
    QImage icon = l->style()->standardIcon(want[id - 1], nullptr, l).pixmap(32).toImage();
    EXPECT_FALSE(shown.isNull()) << id;
    EXPECT_EQ(shown, icon) << id;
  }
  WinDestroyWindow(dlg);
}

TEST_F(DlgTest, AMissingTemplateFailsWithTheErrorInformation) {
  Templates({{100, Sample()}});
  // Reading the error also resets it, so the code checked below comes from this Load.
  WinGetLastError(hab);
  EXPECT_EQ(Load(4711), 0u);
  EXPECT_EQ(WinGetLastError(hab), ULONG(PMERR_RESOURCE_NOT_FOUND));
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, owner, RecordingDlgProc, kDlgModule, 4711, nullptr),
            MBID_ERROR);
  EXPECT_TRUE(dlgLog.rows.empty()) << "no procedure call for a dialog that was never made";
}

// Each row spoils the sample's bytes in one way.
struct BadCase {
  const char *name;
  void (*spoil)(std::string *b);
};
// The frame takes four 16-bit and two 32-bit values, 16 bytes; the title's length word, its six
// letters and the item count bring the first item to offset 26.
const size_t kFirstItem = 16 + 2 + 6 + 2;  // frame, title "Sample", count
// Values are stored low byte first. Within an item the class is at offset 2 and the width at 12,
// so setting byte 13 to 0x80 turns the width 40 into a negative 16-bit number. Byte 17 is the high
// half of the title's length, which goes from 6 to 262, and byte 24 is the low half of the item
// count.
const BadCase kBad[] = {
    {"empty", [](std::string *b) { b->clear(); }},
    {"cut in the frame", [](std::string *b) { b->resize(7); }},
    {"cut in an item", [](std::string *b) { b->resize(kFirstItem + 9); }},
    {"cut in the last text", [](std::string *b) { b->pop_back(); }},
    {"a byte left over", [](std::string *b) { b->push_back(0); }},
    {"more items than bytes", [](std::string *b) { (*b)[kFirstItem - 2] = 9; }},
    {"unknown class", [](std::string *b) { (*b)[kFirstItem + 2] = 9; }},
    {"negative width", [](std::string *b) { (*b)[kFirstItem + 13] = char(0x80); }},
    {"a NUL in the title", [](std::string *b) { (*b)[18] = 0; }},
    {"a frame flag dialogs lack", [](std::string *b) { (*b)[8] = char(FCF_MENU); }},
    {"title longer than allowed", [](std::string *b) { (*b)[17] = 1; }},
};

TEST_F(DlgTest, AMalformedCompiledDialogGivesNull) {
  const std::string good = Sample().b;
  // The untouched bytes must parse first, so that each failure below can be put down to its row's
  // change. The parsed template belongs to the caller, who releases it with PmResFreeDialog.
  PMDLGTPL *ok = PmResParseDialog(reinterpret_cast<const BYTE *>(good.data()), ULONG(good.size()));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->count, 4);
  EXPECT_STREQ(ok->title, "Sample");
  EXPECT_STREQ(ok->items[1].cls, WC_ENTRYFIELD);
  EXPECT_STREQ(ok->items[1].text, "start");
  EXPECT_EQ(ok->items[3].cy, 40);
  PmResFreeDialog(ok);
  for (const BadCase &c : kBad) {
    std::string b = good;
    c.spoil(&b);
    // Resets the error left by the row before, so the code read afterwards belongs to this one.
    WinGetLastError(hab);
    EXPECT_EQ(PmResParseDialog(reinterpret_cast<const BYTE *>(b.data()), ULONG(b.size())), nullptr)
        << c.name;
    EXPECT_EQ(WinGetLastError(hab), ULONG(PMERR_RESOURCE_MALFORMED)) << c.name;
  }
}

TEST_F(DlgTest, InitialisationNamesTheFirstTabStopAndItsParameters) {
  DlgBytes d(100, 60, kDlgFrame, "Init", 3);
  d.item(9, PMRES_DLG_STATIC, SS_TEXT, 5, 40, 50, 8, "Label");
  d.item(3, PMRES_DLG_BUTTON, BS_CHECKBOX, 5, 25, 50, 10, "No stop");
  d.item(4, PMRES_DLG_ENTRYFIELD, WS_TABSTOP, 5, 5, 50, 10);
  Templates({{102, d}});
  dlgLog.only = {WM_INITDLG};
  // Only the address matters: it must arrive unchanged as mp2 of WM_INITDLG.
  int params = 0;
  HWND dlg = Load(102, &params);
  ASSERT_NE(dlg, 0u);
  // The static and the check box come earlier in the template but have no WS_TABSTOP, so the entry
  // is the item named in mp1 and gets the focus.
  HWND entry = WinWindowFromID(dlg, 4);
  std::vector<MsgRow> want = {{dlg, WM_INITDLG, false, MPFROMLONG(entry), MPFROMP(&params)}};
  EXPECT_EQ(dlgLog.rows, want);
  EXPECT_EQ(FocusItem(), entry);
  WinDestroyWindow(dlg);
}
}  // namespace

namespace {
// A top-level dialog is transient for its owner's window, not a Qt child of
// it: disabling the owner (as the modal loop does) leaves the dialog usable.
// Its size is fixed, so window managers offer neither resizing nor
// maximising.
TEST_F(DlgTest, ADialogIsTransientForItsOwnerAndOfFixedSize) {
  Templates({{100, Sample()}});
  HWND dlg = Load(100);
  ASSERT_NE(dlg, 0u);
  // The dialog has to be shown before the checks below, since Qt creates the native window behind
  // windowHandle only when it is needed.
  ASSERT_TRUE(WinShowWindow(dlg, TRUE));
  Settle();
  QWidget *w = PmWindowWidget(dlg), *o = PmWindowWidget(owner);
  ASSERT_TRUE(w && o);
  EXPECT_EQ(w->parentWidget(), nullptr);
  ASSERT_NE(w->windowHandle(), nullptr);
  EXPECT_EQ(w->windowHandle()->transientParent(), o->windowHandle());
  // Equal minimum and maximum sizes are how Qt expresses a window that cannot be resized.
  EXPECT_EQ(w->minimumSize(), w->size());
  EXPECT_EQ(w->maximumSize(), w->size());
  EXPECT_FALSE(w->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  WinEnableWindow(owner, FALSE);
  EXPECT_TRUE(w->isEnabled());
  EXPECT_TRUE(PmWindowWidget(WinWindowFromID(dlg, 1))->isEnabled());
  WinEnableWindow(owner, TRUE);
  WinDestroyWindow(dlg);
}

// A focus move made while a key is handled shows Qt's keyboard-focus mark;
// one made otherwise does not.
TEST_F(DlgTest, TabGivesTheFocusAsTheKeyboardDoes) {
  Templates({{100, Sample()}});
  HWND dlg = Load(100);
  ASSERT_NE(dlg, 0u);
  ASSERT_TRUE(WinShowWindow(dlg, TRUE));
  Settle();
  // Qt keeps this attribute on the top-level window, not on the item that has the focus.
  QWidget *top = PmWindowWidget(dlg);
  EXPECT_FALSE(top->testAttribute(Qt::WA_KeyboardFocusChange)) << "focus given by the program";
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
  // Goes to the item with the focus, button 1 as the first tab stop; Tab then moves on to the
  // entry field 5.
  QApplication::sendEvent(PmWindowWidget(FocusItem()), &tab);
  Settle();
  EXPECT_TRUE(top->testAttribute(Qt::WA_KeyboardFocusChange)) << "focus moved by Tab";
  WinDestroyWindow(dlg);
}
}  // namespace
