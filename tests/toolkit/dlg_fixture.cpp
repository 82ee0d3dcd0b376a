// The dialog templates of the dialog tests, compiled into resource bytes
// here and registered beside the test program's own resources.
#include "dlg_fixture.h"

#include <string.h>

#include <vector>

#include "platform/pmauto.h"
#include "platform/pmdlg.h"
#include "platform/pmres.h"
#include "platform/res/res_format.h"
#include "toolkit/core/internal.h"

namespace {

// Builds dialog templates from tables, compiles them to resource bytes and registers them together
// with the program's existing resources. It also supplies the shared handler and the fixture used
// by the dialog tests. RunWith stores an opening function, a scripted menu command makes the event
// hook run it, and the handler then records its calls and takes its replies from answer. These
// globals outlive a test, so SetUp and TearDown reset them.
struct Item {
  uint16_t id;
  uint16_t cls;  // PMRES_DLG_
  uint32_t style;
  int16_t x, y, cx, cy;
  const char *text;
};

// One dialog before compilation. The items are written in the order listed, and their number is
// taken from the vector.
struct Template {
  uint16_t id;
  int16_t cx, cy;
  const char *title;
  std::vector<Item> items;
};

const uint32_t kBtn = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
const uint32_t kDefBtn = kBtn | BS_DEFAULT;
const uint32_t kCheck = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
const uint32_t kEntry = WS_VISIBLE | WS_TABSTOP | ES_MARGIN | ES_AUTOSCROLL;
const uint32_t kText = WS_VISIBLE | SS_TEXT | DT_WORDBREAK;
const uint32_t kIcon = WS_VISIBLE | SS_ICON;
const uint32_t kList = WS_VISIBLE | WS_TABSTOP;

// The three alert dialogs share this layout and differ in their title and in the icon, which
// travels as the text of item 9001.
std::vector<Item> alert_items(const char *icon) {
  return {{1, PMRES_DLG_BUTTON, kDefBtn, 156, 49, 48, 12, "B1"},
          {2, PMRES_DLG_BUTTON, kBtn, 156, 29, 48, 12, "B2"},
          {4, PMRES_DLG_BUTTON, kBtn, 156, 9, 48, 12, "B4"},
          {5, PMRES_DLG_STATIC, kText, 35, 8, 115, 55, ""},
          {9001, PMRES_DLG_STATIC, kIcon, 6, 48, 20, 20, icon}};
}

// Built on the first call and kept, so callers get the same order each time; register_dialogs
// walks the list twice and relies on that. Id 65535 appears twice in one dialog, so ids need not
// be unique.
const std::vector<Template> &templates() {
  static const std::vector<Template> t = {
      {T_LINE_ENDS,
       150,
       60,
       "Line Ends",
       {{4, PMRES_DLG_BUTTON, kCheck, 10, 40, 120, 10, "Arrow at start of line"},
        {5, PMRES_DLG_BUTTON, kCheck, 10, 28, 120, 10, "Arrow at end of line"},
        {1, PMRES_DLG_BUTTON, kDefBtn, 10, 6, 40, 14, "OK"},
        {2, PMRES_DLG_BUTTON, kBtn, 60, 6, 40, 14, "Cancel"}}},
      {T_LIST,
       200,
       120,
       "List",
       {{11, PMRES_DLG_ENTRYFIELD, kEntry, 10, 100, 120, 12, ""},
        {10, PMRES_DLG_LISTBOX, kList, 10, 20, 120, 70, ""},
        {1, PMRES_DLG_BUTTON, kDefBtn, 140, 70, 40, 14, "OK"},
        {2, PMRES_DLG_BUTTON, kBtn, 140, 50, 40, 14, "Cancel"}}},
      {9051, 205, 73, "Question", alert_items("#12")},
      {9052, 205, 73, "Error", alert_items("#13")},
      {9053, 205, 73, "Note", alert_items("#14")},
      {9059,
       222,
       78,
       "Prompt",
       {{5, PMRES_DLG_ENTRYFIELD, kEntry, 5, 6, 210, 12, ""},
        {1, PMRES_DLG_BUTTON, kDefBtn, 185, 59, 35, 12, "OK"},
        {2, PMRES_DLG_BUTTON, kBtn, 185, 39, 35, 12, "Cancel"},
        {4, PMRES_DLG_STATIC, kText, 5, 27, 170, 46, ""}}},
      {9054,
       170,
       96,
       "Open",
       {{9084, PMRES_DLG_STATIC, kText, 2, 84, 140, 10, ""},
        {65535, PMRES_DLG_STATIC, kText, 2, 70, 44, 10, "Filename:"},
        {9082, PMRES_DLG_ENTRYFIELD, kEntry, 50, 74, 100, 8, ""},
        {65535, PMRES_DLG_STATIC, kText, 2, 60, 34, 10, "Files in"},
        {9081, PMRES_DLG_STATIC, kText, 38, 60, 130, 10, ""},
        {9083, PMRES_DLG_LISTBOX, kList, 4, 2, 86, 56, ""},
        {1, PMRES_DLG_BUTTON, kDefBtn, 113, 30, 38, 12, "~Open"},
        {2, PMRES_DLG_BUTTON, kBtn, 113, 12, 38, 12, "Cancel"}}},
      {9056,
       166,
       47,
       "Save As",
       {{9084, PMRES_DLG_STATIC, kText, 2, 33, 75, 12, "Save file as:"},
        {9081, PMRES_DLG_STATIC, kText | DT_RIGHT, 80, 33, 72, 12, ""},
        {9082, PMRES_DLG_ENTRYFIELD, kEntry, 12, 20, 104, 8, ""},
        {1, PMRES_DLG_BUTTON, kDefBtn, 120, 19, 35, 12, "~Save"},
        {2, PMRES_DLG_BUTTON, kBtn, 120, 1, 35, 12, "Cancel"}}},
      {9055,
       110,
       68,
       "Printing",
       {{65535, PMRES_DLG_STATIC, kText | DT_CENTER, 10, 52, 90, 8, "Printing"},
        {4, PMRES_DLG_STATIC, kText | DT_CENTER, 10, 42, 90, 8, ""},
        {5, PMRES_DLG_STATIC, kText | DT_CENTER, 10, 26, 90, 8, ""},
        {2, PMRES_DLG_BUTTON, kDefBtn, 34, 6, 38, 12, "Cancel"}}},
      {9050,
       260,
       130,
       "About",
       {{10, PMRES_DLG_STATIC, kText | DT_CENTER, 10, 100, 240, 10, "Test program 1.0"},
        {2, PMRES_DLG_BUTTON, kBtn, 60, 11, 40, 14, "Cancel"},
        {1, PMRES_DLG_BUTTON, kDefBtn, 150, 11, 40, 14, "~Help"}}},
  };
  return t;
}

// Low byte first, whatever the host's byte order: 0x1234 becomes 34 12.
void put16(std::vector<BYTE> &b, uint16_t v) {
  b.push_back((BYTE)(v & 0xFF));
  b.push_back((BYTE)(v >> 8));
}
// Low word first, so 0x12345678 becomes 78 56 34 12.
void put32(std::vector<BYTE> &b, uint32_t v) {
  put16(b, (uint16_t)(v & 0xFFFF));
  put16(b, (uint16_t)(v >> 16));
}
// Text is stored as a 16-bit length and the characters, with no NUL: "OK" becomes 02 00 4F 4B. The
// length must fit in 16 bits.
void put_text(std::vector<BYTE> &b, const char *s) {
  size_t n = strlen(s);
  put16(b, (uint16_t)n);
  b.insert(b.end(), s, s + n);
}

// Field order and widths are the format itself, so nothing here can be reordered or padded. A
// dialog titled "List" takes 24 bytes before its first item: 16 of fixed fields, 6 of title and 2
// of item count. An item takes 18 bytes plus its text, so the "OK" button takes 20.
std::vector<BYTE> compile(const Template &t) {
  std::vector<BYTE> b;
  put16(b, 40);
  put16(b, 40);
  put16(b, (uint16_t)t.cx);
  put16(b, (uint16_t)t.cy);
  put32(b, FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER);
  put32(b, 0);
  put_text(b, t.title);
  put16(b, (uint16_t)t.items.size());
  for (const Item &i : t.items) {
    put16(b, i.id);
    put16(b, i.cls);
    put32(b, i.style);
    put16(b, (uint16_t)i.x);
    put16(b, (uint16_t)i.y);
    put16(b, (uint16_t)i.cx);
    put16(b, (uint16_t)i.cy);
    put_text(b, i.text);
  }
  return b;
}

// The test program's resources with the dialogs added (built once; the
// registration keeps pointers into it).
void register_dialogs() {
  // The table stores bare pointers into these blocks, so they must live as long as the
  // registration and stay unchanged after the pointers are taken.
  static std::vector<std::vector<BYTE>> bytes;
  static std::vector<PMRESOURCE> table;
  // The table is filled once per process; later calls leave the registration as it is.
  if (!table.empty()) return;
  const struct {
    USHORT type, id;
  } kept[] = {{RT_STRING, 9011}, {RT_MENU, 9001}, {RT_ACCELTABLE, 9001}, {RT_ICON, 9001}};
  for (const auto &k : kept) {
    const BYTE *data = nullptr;
    ULONG size = 0;
    // The existing entries are copied first because registering puts a new table in place of the
    // old one. A resource that is not found is left out.
    if (DosGetResource(0, k.type, k.id, &data, &size)) table.push_back({k.type, k.id, size, data});
  }
  // Strings of the resource-string tests: 9401..9403, and 9405 without 9404.
  static const char *const strings[][2] = {
      {"9401", "one"}, {"9402", "two"}, {"9403", "three"}, {"9405", "five"}};
  for (const auto &s : strings) {
    std::vector<BYTE> b;
    put_text(b, s[1]);
    bytes.push_back(b);
  }
  for (const Template &t : templates()) bytes.push_back(compile(t));
  // Steps through bytes in the order it was filled: 0 to 3 are the strings, and the dialogs start
  // at 4. Both loops must keep that order, or an id would get another entry's data.
  size_t k = 0;
  for (const auto &s : strings)
    table.push_back({RT_STRING, (USHORT)atoi(s[0]), (ULONG)bytes[k].size(), bytes[k].data()}), k++;
  for (const Template &t : templates())
    table.push_back({RT_DIALOG, t.id, (ULONG)bytes[k].size(), bytes[k].data()}), k++;
  PmResRegister(0, table.data(), (ULONG)table.size());
}

// The function waiting for the next menu command 257. RunWith sets it, the event hook takes it,
// and TearDown drops one that was not used.
std::function<void()> pending_open;

}  // namespace

std::vector<HandlerCall> calls;
std::function<int16_t(int16_t id, DLG_EVENT *ev)> answer;

// The call is recorded before answer runs, so an answer already finds its own call in the list,
// with the values as they arrived. Without an answer the reply is 1, which leaves a dialog open
// after an ordinary item.
int16_t recording_handler(int16_t id, DLG_EVENT *ev) {
  calls.push_back({id, ev->value1, ev->value2});
  return answer ? answer(id, ev) : 1;
}

std::vector<int16_t> call_ids(void) {
  std::vector<int16_t> ids;
  for (const HandlerCall &c : calls) ids.push_back(c.id);
  return ids;
}

// Kept apart from the fixture so that the death tests can run the whole start inside their child
// process.
void dlg_start(void) {
  spine_reset_program();
  register_dialogs();
  spine_start();
}

void DlgTest::SetUp() {
  spine_temp_cwd();
  spine_answer_boxes(MBID_OK);
  calls.clear();
  answer = nullptr;
  dlg_start();
  prog.on_event = [](WINDOW, EVENT *ev) {
    if (ev->type == E_COMMAND && ev->u.command.tag == 257 && pending_open) {
      // Taken out and cleared before the call, because a modal dialog handles further events while
      // open() is still running; a second command 257 then finds nothing to open.
      auto open = pending_open;
      pending_open = nullptr;
      open();
    }
  };
}

// The stored functions may capture a test's local variables by reference, so they must not remain
// once the test body has returned.
void DlgTest::TearDown() {
  prog.on_event = nullptr;
  answer = nullptr;
  pending_open = nullptr;
}

bool DlgTest::RunWith(std::function<void()> open, const std::string &steps) {
  // Must be set before the script starts, since its first step is the menu command that uses it.
  pending_open = std::move(open);
  // The steps run while the dialog is open inside that command; the result is false if the script
  // failed, and Message then gives the text.
  return PmAutoRunText(("menu 257\n" + steps + "\nend\n").c_str()) != 0;
}

std::string DlgTest::Message() const { return PmAutoResult()->message; }
