// The menu tests' task window and bar.
#include "menu_fixture.h"

#include "platform/pmres.h"
#include "toolkit/windows/internal.h"

namespace {

// Builds the bar the menu tests work on and gives them ways to read and drive it. The templates
// are written from the inside out, since bar_items points to the File and font menus defined
// before it. menu_start starts the toolkit and swaps its bar for this one. The helpers look the
// bar up afresh through menu_bar_window each time, because menu_show replaces the window and a
// kept handle would go stale.
PMMENUTPLITEM file_items[] = {
    {MIS_TEXT, 0, 257, "~New", nullptr},
    {MIS_TEXT, MIA_DISABLED, 262, "Save ~As...", nullptr},
    {MIS_SEPARATOR, 0, 0xFFFF, "", nullptr},
    {MIS_TEXT, MIA_CHECKED, 268, "E~xit", nullptr},
};
PMMENUTPL file_menu = {4, file_items};

// The static heading "Fonts" shares tag 5120 with the menu's entry on the bar, so a search by tag
// has two candidates.
PMMENUTPLITEM font_items[] = {
    {MIS_TEXT, 0, 5121, "~Normal\tF5", nullptr},
    {MIS_SEPARATOR, 0, 0xFFFF, "", nullptr},
    {MIS_TEXT, 0, 5122, "~Bold\tF6", nullptr},
    {MIS_TEXT, 0, 5123, "~Italic\tF7", nullptr},
    {MIS_TEXT, 0, 5124, "~Underline\tF8", nullptr},
    {MIS_SEPARATOR, 0, 0xFFFF, "", nullptr},
    {MIS_TEXT | MIS_STATIC, 0, 5120, "Fonts", nullptr},
    {MIS_TEXT, 0, 5129, "  ~Courier", nullptr},
    {MIS_TEXT, 0, 5130, "  ~Helvetica", nullptr},
    {MIS_TEXT, 0, 5131, "  ~Times", nullptr},
    {MIS_TEXT, 0, 5126, "  ~System", nullptr},
    {MIS_TEXT | MIS_BREAKSEPARATOR, 0, 5150, "~Variable Pitch", nullptr},
    {MIS_TEXT, 0, 5149, "~Fixed Pitch", nullptr},
    {MIS_SEPARATOR, 0, 0xFFFF, "", nullptr},
    {MIS_TEXT, 0, 5135, " 8 Point", nullptr},
    {MIS_TEXT, 0, 5137, "10 Point", nullptr},
    {MIS_TEXT, 0, 5138, "12 Point", nullptr},
    {MIS_TEXT, 0, 5140, "16 Point", nullptr},
    {MIS_TEXT, 0, 5143, "24 Point", nullptr},
    {MIS_TEXT, 0, 5144, "36 Point", nullptr},
    {MIS_TEXT, 0, 5145, "48 Point", nullptr},
    {MIS_TEXT, 0, 5147, "60 Point", nullptr},
};
PMMENUTPL font_menu = {sizeof font_items / sizeof font_items[0], font_items};

PMMENUTPLITEM bar_items[] = {
    {MIS_TEXT | MIS_SUBMENU, 0, 256, "~File", &file_menu},
    {MIS_TEXT | MIS_SUBMENU, 0, 5120, "Fon~t", &font_menu},
    {MIS_SEPARATOR, 0, 0xFFFF, "", nullptr},
    {MIS_TEXT | MIS_BUTTONSEPARATOR, 0, 5376, "F1=Help", nullptr},
};
// The count is written by hand and must follow the number of rows in bar_items.
PMMENUTPL bar = {4, bar_items};

}  // namespace

void MenuBarTest::SetUp() {
  spine_temp_cwd();
  spine_answer_boxes(MBID_OK);
}

void menu_start(void) {
  spine_reset_program();
  // Set after the reset, which would otherwise come later and could undo them, and before the
  // start.
  prog.appl.font_menu_faces = 1;
  prog.appl.font_menu_styles = 1;
  spine_start();
  // Taken before the new bar exists: afterwards two children could answer to FID_MENU, and the
  // wrong one might be destroyed.
  HWND old = menu_bar_window();
  ASSERT_NE(WinCreateMenu(qar_task_win->frame, &bar), 0u);
  if (old) WinDestroyWindow(old);
}

HWND menu_bar_window(void) { return WinWindowFromID(qar_task_win->frame, FID_MENU); }

USHORT menu_attr(MENU_TAG tag, USHORT mask) {
  return (USHORT)WinSendMsg(menu_bar_window(), MM_QUERYITEMATTR, MPFROM2SHORT(tag, TRUE),
                            MPFROMSHORT(mask));
}

std::string menu_dump(HWND menu, int depth) {
  std::string out;
  SHORT count = (SHORT)WinSendMsg(menu, MM_QUERYITEMCOUNT, 0, 0);
  for (SHORT pos = 0; pos < count; pos++) {
    USHORT id = (USHORT)WinSendMsg(menu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(pos), 0);
    MENUITEM mi{};
    WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(id, FALSE), MPFROMP(&mi));
    char text[128] = "";
    // A separator's text is not asked for, so its line ends after the attributes with the empty
    // buffer.
    if (!(mi.afStyle & MIS_SEPARATOR))
      WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(id, sizeof text), MPFROMP(text));
    out += std::to_string(depth) + " " + std::to_string(id) + " s" + std::to_string(mi.afStyle) +
           " a" + std::to_string(mi.afAttribute) + " " + text + "\n";
    // A submenu's lines follow its entry directly, one depth deeper: ~File is at depth 0 and ~New
    // at depth 1. Two dumps are therefore equal only if the nesting is too.
    if (mi.hwndSubMenu) out += menu_dump(mi.hwndSubMenu, depth + 1);
  }
  return out;
}

void menu_choose(MENU_TAG tag) {
  // Posting only queues the command; the pump after it lets the task window handle it before the
  // test goes on.
  WinPostMsg(qar_task_win->hwnd, WM_COMMAND, MPFROMSHORT(tag), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  spine_pump();
}
