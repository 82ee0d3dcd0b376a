// Compiled dialog templates made in the test (registered as a module of
// their own) and a dialog procedure that logs what reaches it.
#ifndef TESTS_DLG_FIXTURE_H
#define TESTS_DLG_FIXTURE_H

#include <string>
#include <vector>

#include "ctl_fixture.h"
#include "platform/pmres.h"
#include "platform/res/res_format.h"

// The bytes of one compiled dialog, in the layout of res_format.h.
struct DlgBytes {
  std::string b;
  void u16(unsigned v) {
    b += char(v & 0xFF);
    b += char((v >> 8) & 0xFF);
  }
  void u32(unsigned long v) {
    u16(unsigned(v & 0xFFFF));
    u16(unsigned(v >> 16));
  }
  void text(const std::string &t) {
    u16(unsigned(t.size()));
    b += t;
  }
  DlgBytes(int cx, int cy, unsigned long fcf, const std::string &title, unsigned count, int x = 0,
           int y = 0) {
    u16(unsigned(x)), u16(unsigned(y)), u16(unsigned(cx)), u16(unsigned(cy));
    u32(fcf);
    u32(0);
    text(title);
    u16(count);
  }
  DlgBytes &item(unsigned id, unsigned cls, unsigned long style, int x, int y, int cx, int cy,
                 const std::string &t = "") {
    u16(id), u16(cls), u32(style | WS_VISIBLE);
    u16(unsigned(x)), u16(unsigned(y)), u16(unsigned(cx)), u16(unsigned(cy));
    text(t);
    return *this;
  }
};

const HMODULE kDlgModule = 5;
const ULONG kDlgFrame = FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER;

extern WmLog dlgLog;
MRESULT RecordingDlgProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

class DlgTest : public CtlTest {
 protected:
  std::vector<std::string> store;  // the bytes the registered table points to
  std::vector<PMRESOURCE> table;
  void SetUp() override {
    CtlTest::SetUp();
    dlgLog = WmLog{};
  }
  void TearDown() override {
    PmResRegister(kDlgModule, nullptr, 0);
    CtlTest::TearDown();
  }
  // Registers the templates (id, bytes) as module kDlgModule.
  void Templates(std::vector<std::pair<USHORT, DlgBytes>> dialogs) {
    store.clear();
    table.clear();
    store.reserve(dialogs.size());
    for (auto &d : dialogs) store.push_back(d.second.b);
    for (size_t i = 0; i < dialogs.size(); i++)
      table.push_back(PMRESOURCE{RT_DIALOG, dialogs[i].first, ULONG(store[i].size()),
                                 reinterpret_cast<const BYTE *>(store[i].data())});
    ASSERT_TRUE(PmResRegister(kDlgModule, table.data(), ULONG(table.size())));
  }
  HWND Load(USHORT id, void *params = nullptr) {
    return WinLoadDlg(HWND_DESKTOP, owner, RecordingDlgProc, kDlgModule, id, params);
  }
  HWND FocusItem() { return WinQueryFocus(HWND_DESKTOP, FALSE); }
  USHORT FocusId() { return WinQueryWindowUShort(FocusItem(), QWS_ID); }
};

#endif
