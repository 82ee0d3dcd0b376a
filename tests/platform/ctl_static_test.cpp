// Static items: how each style shows its text.
#include <QGroupBox>
#include <QLabel>

#include "ctl_fixture.h"

namespace {
// Creates static items in several styles and compares the Qt widget behind each with what the
// style asks for. Each table row makes its own window, checks the label's text, wrapping and
// alignment, reads the window text back and destroys the window again. The group box and icon
// tests look at the same split between the text a window keeps and what its widget shows.
struct StaticCase {
  const char *name;
  ULONG style;
  const char *text;
  const char *shown;
  bool wraps;
  Qt::Alignment align;  // horizontal part
};

// text is in code page 850 and shown in UTF-8. For "~Name:" the label shows "Name:", while the
// window text keeps the tilde.
const StaticCase kStatics[] = {
    {"plain text, mnemonic mark dropped", SS_TEXT, "~Name:", "Name:", false, Qt::AlignLeft},
    {"word-wrapped", SS_TEXT | DT_WORDBREAK, "a long message", "a long message", true,
     Qt::AlignLeft},
    {"centred", SS_TEXT | DT_CENTER, "Printing", "Printing", false, Qt::AlignHCenter},
    {"right-aligned", SS_TEXT | DT_RIGHT, "C:\\HOME", "C:\\HOME", false, Qt::AlignRight},
    {"code page 850", SS_TEXT, "caf\x82", "café", false, Qt::AlignLeft},
};

TEST_F(CtlTest, StaticTextsShowTheirTextAsTheStyleSays) {
  for (const StaticCase &c : kStatics) {
    HWND s = Control(WC_STATIC, c.style, 9, c.text);
    auto *l = qobject_cast<QLabel *>(PmWindowWidget(s));
    ASSERT_NE(l, nullptr) << c.name;
    EXPECT_EQ(l->text(), QString::fromUtf8(c.shown)) << c.name;
    EXPECT_EQ(l->wordWrap(), c.wraps) << c.name;
    // The mask removes the vertical bits, which the table says nothing about.
    EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask, c.align) << c.name;
    char buf[32];
    WinQueryWindowText(s, sizeof buf, buf);
    EXPECT_STREQ(buf, c.text) << c.name << ": the window keeps the text as given";
    WinDestroyWindow(s);
  }
}

TEST_F(CtlTest, AGroupBoxHasATitleAndLetsTheMouseThrough) {
  HWND g = Control(WC_STATIC, SS_GROUPBOX, 9, "~Units");
  auto *box = qobject_cast<QGroupBox *>(PmWindowWidget(g));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title(), QString("Units"));
  // With this attribute Qt delivers mouse events as if the box were not there, so the items it
  // surrounds can be clicked.
  EXPECT_TRUE(box->testAttribute(Qt::WA_TransparentForMouseEvents));
  WinSetWindowText(g, "Grid");
  EXPECT_EQ(box->title(), QString("Grid"));
}

TEST_F(CtlTest, AnIconItemWithoutAKnownIconShowsNothing) {
  // "#99" is well formed but has no icon, "#" has no number, "12" lacks the mark and "#1x" does
  // not end after its digits.
  for (const char *text : {"#99", "#", "12", "#1x"}) {
    HWND s = Control(WC_STATIC, SS_ICON, 9, text);
    auto *l = qobject_cast<QLabel *>(PmWindowWidget(s));
    ASSERT_NE(l, nullptr) << text;
    EXPECT_TRUE(l->pixmap().isNull()) << text;
    EXPECT_TRUE(l->text().isEmpty()) << text;
    WinDestroyWindow(s);
  }
}
}  // namespace
