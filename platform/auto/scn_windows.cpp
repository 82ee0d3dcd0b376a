// Finding the windows a scenario names: frames by title, dialogs by
// template id, dialog items by id.
#include <string.h>
#include "platform/pmwin.h"

#include "platform/auto/scn_parse.h"
#include "platform/auto/scn_run.h"

namespace {

// Bounds on the walk, so that a broken window tree cannot hang the runner.
const int kMaxDepth = 32;
// One count covers a whole search: recursive calls share it by pointer, so it limits the tree and
// not a single level.
const int kMaxVisits = 20000;

bool IsClass(HWND hwnd, const char *cls) {
  char buf[64];
  SHORT n = WinQueryClassName(hwnd, SHORT(sizeof buf), buf);
  // A name that fills the buffer may have been cut short, so it counts as no match.
  return n > 0 && size_t(n) < sizeof buf && strcmp(buf, cls) == 0;
}

// Calls visit(hwnd) for every descendant of parent, front to back, depth
// first; stops when visit returns true and returns that window.
template <typename Visit>
HWND Walk(HWND parent, int depth, int *visits, Visit &&visit) {
  // The first call passes 0, so levels 0 to 32 are walked.
  if (depth > kMaxDepth) return 0;
  HENUM e = WinBeginEnumWindows(parent);
  if (!e) return 0;
  HWND found = 0;
  for (HWND w = WinGetNextWindow(e); w && !found; w = WinGetNextWindow(e)) {
    // The count stays above the limit, so each outer level also breaks at its next window and the
    // search ends with 0.
    if (++*visits > kMaxVisits) break;
    if (visit(w))
      found = w;
    else
      found = Walk(w, depth + 1, visits, visit);
  }
  // Reached after a break too, so each enumeration begun is also ended.
  WinEndEnumWindows(e);
  return found;
}

// A dialog here is a visible frame without a client window; the missing FID_CLIENT child tells it
// from an ordinary frame.
bool IsDialog(HWND w) {
  return IsClass(w, WC_FRAME) && WinIsWindowVisible(w) && !WinWindowFromID(w, FID_CLIENT);
}

}  // namespace

std::string ScnWindowText(HWND hwnd) {
  char buf[512];
  SHORT n = WinQueryWindowText(hwnd, SHORT(sizeof buf), buf);
  if (n <= 0) return std::string();
  // Keeps at most 511 bytes, so the string never reads past buf.
  if (size_t(n) >= sizeof buf) n = SHORT(sizeof buf - 1);
  return std::string(buf, size_t(n));
}

HWND ScnFindFrame(const std::string &pattern, HWND *client) {
  int visits = 0;
  HWND f = Walk(HWND_DESKTOP, 0, &visits, [&](HWND w) {
    return IsClass(w, WC_FRAME) && WinIsWindowVisible(w) && ScnMatch(pattern, ScnWindowText(w));
  });
  // The caller's client is set to 0 when no frame matches, so it never keeps an old value.
  if (client) *client = f ? WinWindowFromID(f, FID_CLIENT) : 0;
  return f;
}

std::string ScnFrameList(void) {
  std::string list;
  int visits = 0;
  Walk(HWND_DESKTOP, 0, &visits, [&](HWND w) {
    if (IsClass(w, WC_FRAME) && WinIsWindowVisible(w)) {
      if (!list.empty()) list += ", ";
      list += ScnShow(ScnWindowText(w));
    }
    // Never stops the walk, so nested frames are listed as well.
    return false;
  });
  return list.empty() ? "no window" : list;
}

// A disabled parent makes the window count as disabled; a null window or the desktop itself gives
// true, as the loop does not run.
bool ScnEnabledChain(HWND hwnd) {
  for (int depth = 0; hwnd && hwnd != HWND_DESKTOP && depth <= kMaxDepth; depth++) {
    if (!WinIsWindowEnabled(hwnd)) return false;
    hwnd = WinQueryWindow(hwnd, QW_PARENT, FALSE);
  }
  return true;
}

HWND ScnFrontDialog(void) {
  HENUM e = WinBeginEnumWindows(HWND_DESKTOP);
  if (!e) return 0;
  HWND found = 0;
  int visits = 0;
  // Looks only at direct children of the desktop, without Walk's descent, and stops at the first
  // dialog.
  for (HWND w = WinGetNextWindow(e); w && !found && ++visits <= kMaxVisits; w = WinGetNextWindow(e))
    if (IsDialog(w)) found = w;
  WinEndEnumWindows(e);
  return found;
}

HWND ScnFindDialog(USHORT id) {
  HENUM e = WinBeginEnumWindows(HWND_DESKTOP);
  if (!e) return 0;
  HWND found = 0;
  int visits = 0;
  for (HWND w = WinGetNextWindow(e); w && !found && ++visits <= kMaxVisits; w = WinGetNextWindow(e))
    if (IsDialog(w) && WinQueryWindowUShort(w, QWS_ID) == id) found = w;
  WinEndEnumWindows(e);
  return found;
}

std::string ScnDialogList(void) {
  std::string list;
  HENUM e = WinBeginEnumWindows(HWND_DESKTOP);
  int visits = 0;
  if (e) {
    for (HWND w = WinGetNextWindow(e); w && ++visits <= kMaxVisits; w = WinGetNextWindow(e))
      if (IsDialog(w)) {
        if (!list.empty()) list += ", ";
        list += std::to_string(WinQueryWindowUShort(w, QWS_ID));
      }
    WinEndEnumWindows(e);
  }
  // Two dialogs with ids 100 and 205 give "dialog 100, 205".
  return list.empty() ? "no dialog" : "dialog " + list;
}

HWND ScnDialogItem(HWND dialog, USHORT id) {
  HWND item = WinWindowFromID(dialog, id);
  if (item) return item;
  int visits = 0;
  // Reached only when the dialog has no such direct child, so a direct child wins over a nested
  // item with the same id.
  return Walk(dialog, 0, &visits, [&](HWND w) { return WinQueryWindowUShort(w, QWS_ID) == id; });
}
