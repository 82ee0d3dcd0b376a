// Cut, Copy, Paste and Clear through the toolkit clipboard, and the Edit
// menu's items kept in step with the selection and the attributes.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "textedit_fixture.h"

namespace {

// The clipboard's text as the toolkit gets it ("<none>" when absent).
std::string clipboard() {
  // Opened with 0 for reading, while put_clipboard opens with 1 for writing. The bytes are copied
  // by their size, before the clipboard is closed.
  cb_open(0);
  uint32_t size = 0;
  const char *p = (const char *)cb_get(CBK_TEXT, nullptr, &size);
  // The marker keeps an absent text apart from an empty one.
  std::string s = p ? std::string(p, size) : "<none>";
  cb_close();
  return s;
}

void put_clipboard(const std::string &s) {
  cb_open(1);
  char *p = (char *)cb_malloc((uint32_t)s.size());
  memcpy(p, s.data(), s.size());
  // No data pointer is passed, as the text is already in the block from cb_malloc. The block must
  // therefore be filled before this call and freed only after it.
  cb_put(CBK_TEXT, nullptr, (uint32_t)s.size(), 0);
  cb_free();
  cb_close();
}

using TextEditEdit = TextEditTest;

TEST_F(TextEditEdit, CopyingThreeParagraphsPutsTwoLineEnds) {
  TXEDIT tx = make();
  tx_add_par(tx, 0, "one");
  tx_add_par(tx, 1, "two");
  tx_add_par(tx, 2, "three");
  tx_set_sel(tx, 0, 0, 1, 2, 0, 3);
  EXPECT_EQ(command(TXM_COPY), 1);
  // The toolkit's text separates paragraphs with CR LF, while the same copy read through Qt has a
  // bare LF. Neither has a line end after the last piece.
  EXPECT_EQ(clipboard(), "ne\r\ntwo\r\nthr");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "ne\ntwo\nthr");  // other programs
  EXPECT_EQ(text(tx), "one|two|three");
}

TEST_F(TextEditEdit, CutTakesTheSelectionAndNothingWithoutOne) {
  TXEDIT tx = make();
  tx_add_par(tx, 0, "abcdef");
  put_clipboard("before");
  tx_set_sel(tx, 0, 0, 2, 0, 0, 2);
  // With both ends at column 2 nothing is selected, so neither the text nor the earlier clipboard
  // contents may change.
  command(TXM_CUT);
  EXPECT_EQ(text(tx), "abcdef");
  EXPECT_EQ(clipboard(), "before");
  tx_set_sel(tx, 0, 0, 4, 0, 0, 1);  // the ends in either order
  // Columns 1 to 4 hold "bcd". Cutting them joins "a" and "ef" and leaves the caret at the earlier
  // end, column 1.
  command(TXM_CUT);
  EXPECT_EQ(text(tx), "aef");
  EXPECT_EQ(clipboard(), "bcd");
  EXPECT_EQ(sel(tx), "0.0.1-0.0.1");
}

TEST_F(TextEditEdit, ClearWithoutSelectionDeletesTheNextCharacter) {
  TXEDIT tx = make();
  tx_add_par(tx, 0, "abc");
  tx_set_sel(tx, 0, 0, 1, 0, 0, 1);
  // The caret stands before "b", which goes, while "a" behind it stays.
  command(TXM_CLEAR);
  EXPECT_EQ(text(tx), "ac");
}

// A paste at column col of a single paragraph. Both after and caret use the notations of text()
// and sel(), and a limit of 0 sets no limit.
struct PasteRow {
  const char *name;
  int16_t attrib;
  uint16_t limit;
  const char *before;
  uint16_t col;
  std::string clip;
  const char *after;
  const char *caret;
};
TX_PRINTS_NAME(PasteRow)
class TextEditPaste : public TextEditTest, public ::testing::WithParamInterface<PasteRow> {};

TEST_P(TextEditPaste, LinesBecomeParagraphs) {
  const PasteRow &row = GetParam();
  TXEDIT tx = make(row.attrib, 0, row.limit);
  // An empty string adds no paragraph, so that row pastes into an editor as it was created.
  if (*row.before) tx_add_par(tx, 0, row.before);
  tx_set_sel(tx, 0, 0, row.col, 0, 0, row.col);
  put_clipboard(row.clip);
  // The command counts as handled even in the rows where the paste is refused. Only the unchanged
  // text and caret show the refusal.
  EXPECT_EQ(command(TXM_PASTE), 1);
  EXPECT_EQ(text(tx), row.after);
  EXPECT_EQ(sel(tx), row.caret);
}

// CR LF, LF and CR each end a line. A final line end still splits, so "a\r\n" pasted into "[]"
// leaves "]" as its own paragraph with the caret before it. With a limit of 8 and 5 characters
// present, only the first 3 of the 10 fit.
INSTANTIATE_TEST_SUITE_P(
    Rows, TextEditPaste,
    ::testing::Values(
        PasteRow{"crlf_lines", TXA_WRAP, 0, "[]", 1, "a\r\nb\r\nc", "[a|b|c]", "2.0.1-2.0.1"},
        PasteRow{"lf_and_cr_lines", TXA_WRAP, 0, "[]", 1, "a\nb\rc", "[a|b|c]", "2.0.1-2.0.1"},
        PasteRow{"ending_with_a_line_end", TXA_WRAP, 0, "[]", 1, "a\r\n", "[a|]", "1.0.0-1.0.0"},
        PasteRow{"into_an_empty_editor", TXA_WRAP, 0, "", 0, "x\r\ny", "x|y", "1.0.1-1.0.1"},
        PasteRow{"one_paragraph_joins", TXA_WRAP | TXA_ONE_PARAGRAPH, 0, "[]", 1, "a\r\nb", "[ab]",
                 "0.0.3-0.0.3"},
        PasteRow{"three_below_the_limit", TXA_WRAP, 8, "abcde", 5, "0123456789", "abcde012",
                 "0.0.8-0.0.8"},
        PasteRow{"read_only_refuses", TXA_WRAP | TXA_READ_ONLY, 0, "[]", 1, "a", "[]",
                 "0.0.1-0.0.1"},
        PasteRow{"no_paste_refuses", TXA_WRAP | TXA_NO_PASTE, 0, "[]", 1, "a", "[]",
                 "0.0.1-0.0.1"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TextEditEdit, PasteReplacesTheSelection) {
  TXEDIT tx = make();
  tx_add_par(tx, 0, "one");
  tx_add_par(tx, 1, "two");
  // The selection covers "ne", the paragraph end and "tw". What remains is "o" and "o", now in one
  // paragraph around the pasted "X".
  tx_set_sel(tx, 0, 0, 1, 1, 0, 2);
  put_clipboard("X");
  command(TXM_PASTE);
  EXPECT_EQ(text(tx), "oXo");
}

TEST_F(TextEditEdit, CopyAndPasteAreRefusedByTheirAttributes) {
  TXEDIT tx = make(TXA_WRAP | TXA_NO_COPY | TXA_NO_CUT);
  tx_add_par(tx, 0, "secret");
  put_clipboard("kept");
  tx_set_sel(tx, 0, 0, 0, 0, 0, 6);
  command(TXM_COPY);
  command(TXM_CUT);
  EXPECT_EQ(clipboard(), "kept");
  EXPECT_EQ(text(tx), "secret");
}

TEST_F(TextEditEdit, CommandsWithoutAnActiveEditorAreLeftToTheProgram) {
  // An answer of 0 tells the program that the command is still its own to handle.
  EXPECT_EQ(command(TXM_COPY), 0);  // no editor at all
  make();
  EXPECT_EQ(command(257), 0);  // not an Edit command
}

// The last four flags are the expected enabled states of the Edit items. The select flag decides
// whether four characters are selected first.
struct MenuRow {
  const char *name;
  int16_t attrib;
  bool select;
  bool cut, copy, paste, clear;
};
TX_PRINTS_NAME(MenuRow)
class TextEditMenu : public TextEditTest, public ::testing::WithParamInterface<MenuRow> {};

TEST_P(TextEditMenu, EditItemsFollowSelectionAndAttributes) {
  const MenuRow &row = GetParam();
  // The bar starts with every item enabled, so a disabled item proves that the editor turned it
  // off. It has to be up before the editor is made and changes the items.
  edit_menu_bar();
  put_clipboard("on the clipboard");
  TXEDIT tx = make(row.attrib);
  tx_add_par(tx, 0, "some text");
  if (row.select) tx_set_sel(tx, 0, 0, 0, 0, 0, 4);
  EXPECT_EQ(menu_enabled(TXM_CUT), row.cut);
  EXPECT_EQ(menu_enabled(TXM_COPY), row.copy);
  EXPECT_EQ(menu_enabled(TXM_PASTE), row.paste);
  EXPECT_EQ(menu_enabled(TXM_CLEAR), row.clear);
}

// In the keep_menu row nothing is selected, yet all four items stay on, because the editor leaves
// the bar as it was built. In the clear_any row Clear is on without a selection.
INSTANTIATE_TEST_SUITE_P(
    Rows, TextEditMenu,
    ::testing::Values(
        MenuRow{"nothing_selected", TXA_WRAP, false, false, false, true, false},
        MenuRow{"selected", TXA_WRAP, true, true, true, true, true},
        MenuRow{"read_only", TXA_WRAP | TXA_READ_ONLY, true, false, true, false, false},
        MenuRow{"no_copy_no_cut", TXA_WRAP | TXA_NO_COPY | TXA_NO_CUT, true, false, false, true,
                true},
        MenuRow{"no_paste", TXA_WRAP | TXA_NO_PASTE, false, false, false, false, false},
        MenuRow{"clear_any", TXA_WRAP | TXA_CLEAR_ANY, false, false, false, true, true},
        MenuRow{"keep_menu", TXA_WRAP | TXA_KEEP_MENU, false, true, true, true, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TextEditEdit, PasteIsEnabledAfterCopy) {
  edit_menu_bar();
  // Text left on the clipboard would enable Paste from the start, so it is emptied before the
  // editor is made.
  QGuiApplication::clipboard()->clear();
  TXEDIT tx = make();
  EXPECT_FALSE(menu_enabled(TXM_PASTE));
  tx_add_par(tx, 0, "word");
  tx_set_sel(tx, 0, 0, 0, 0, 0, 4);
  command(TXM_COPY);
  EXPECT_TRUE(menu_enabled(TXM_PASTE));
}

}  // namespace
