// The anchor block and the message queue handle: start and end of the
// layer.  One QApplication serves the process; WinTerminate resets the
// layer's state so that WinInitialize can start it again.
#include "platform/internal/wm_auto.h"
#include "platform/pmres.h"
#include "platform/win/clip_wm.h"
#include "platform/win/wm.h"

namespace {
void ResourceError(ULONG code, const char *text) { PmSetErrorInfo(code, text); }
}  // namespace

extern "C" HAB WinInitialize(USHORT options) {
  if (wm.up) {
    // Another thread gets an anchor of its own; the layer stays as it is.
    if (!QtOnGuiThread()) return WmThreadInitialize();
    return wm.hab;
  }
  QtInitApp();
  if (!QtInitOk() || !QtOnGuiThread()) {
    WM_ERROR(PMERR_NO_DISPLAY, "no Qt application on this thread");
    return 0;
  }
  wm.habSerial++;
  if (!wm.habSerial) wm.habSerial = 1;
  wm.hab = wm.habSerial;
  wm.hmq = 0;
  wm.up = true;
  wm.clock.start();
  WmRegisterSystemClasses();
  WmLoadSysValues();
  PmResSetErrorHook(ResourceError);
  PmAutoStart(wm.hab);
  return wm.hab;
}

extern "C" BOOL WinTerminate(HAB hab) {
  if (WmIsThreadAnchor(hab)) return WmThreadTerminate(hab);
  if (!wm.up || hab != wm.hab) {
    WM_ERROR(PMERR_INVALID_HAB, "no anchor block %u", (unsigned)hab);
    return FALSE;
  }
  WmClipboardReset();
  WmDestroyAll();
  WmResetQueue();
  WmResetAccels();
  WmResetPointers();
  wm.timers.clear();
  wm.paintList.clear();
  wm.classes.clear();
  wm.enums.clear();
  wm.enumUsed.clear();
  wm.focus = wm.active = wm.capture = 0;
  for (USHORT &k : wm.keyState) k = 0;
  wm.idleHook = nullptr;
  wm.msgBoxHook = nullptr;
  wm.shutdownCancelled = false;
  wm.hmq = 0;
  PmResSetErrorHook(nullptr);
  QtPump(false, 0);  // lets Qt delete the widgets of the windows
  wm.up = false;
  wm.hab = 0;
  return TRUE;
}

extern "C" HMQ WinCreateMsgQueue(HAB hab, SHORT size) {
  if (WmIsThreadAnchor(hab)) return WmThreadCreateQueue(hab);
  if (!wm.up || hab != wm.hab) {
    WM_ERROR(PMERR_INVALID_HAB, "no anchor block %u", (unsigned)hab);
    return 0;
  }
  if (!wm.hmq) wm.hmq = 0x100u | wm.hab;
  return wm.hmq;
}

extern "C" BOOL WinDestroyMsgQueue(HMQ hmq) {
  if (WmIsThreadQueue(hmq)) return WmThreadDestroyQueue(hmq);
  if (!wm.up || !hmq || hmq != wm.hmq) {
    WM_ERROR(PMERR_NO_QUEUE, "no queue %u", (unsigned)hmq);
    return FALSE;
  }
  WmResetQueue();
  wm.hmq = 0;
  return TRUE;
}

extern "C" BOOL WinCancelShutdown(HMQ hmq, BOOL fForever) {
  if (!wm.up || !hmq || hmq != wm.hmq) {
    WM_ERROR(PMERR_NO_QUEUE, "no queue %u", (unsigned)hmq);
    return FALSE;
  }
  wm.shutdownCancelled = fForever != FALSE;
  return TRUE;
}

void PmSetIdleHook(void (*hook)(void)) { wm.idleHook = hook; }

void PmSetMsgBoxHook(USHORT (*hook)(const char *, const char *, USHORT)) { wm.msgBoxHook = hook; }
