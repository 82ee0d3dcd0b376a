// Message boxes: the automation's hook, the unattended answer, and a real
// box during which the queue keeps running.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "platform/internal/wm_auto.h"
#include "wm_fixture.h"

namespace {
class MsgBoxTest : public WmTest {};

std::string g_text, g_caption;
USHORT g_style = 0;
USHORT Hook(const char *text, const char *caption, USHORT style) {
  g_text = text;
  g_caption = caption;
  g_style = style;
  return MBID_NO;
}

TEST_F(MsgBoxTest, HookAnswersInsteadOfShowing) {
  PmSetMsgBoxHook(Hook);
  EXPECT_EQ(
      WinMessageBox(HWND_DESKTOP, 0, "Save changes?", "Draw", 0, MB_YESNOCANCEL | MB_ICONQUESTION),
      MBID_NO);
  EXPECT_EQ(g_text, "Save changes?");
  EXPECT_EQ(g_caption, "Draw");
  EXPECT_EQ(g_style, MB_YESNOCANCEL | MB_ICONQUESTION);
  PmSetMsgBoxHook(nullptr);
}

TEST_F(MsgBoxTest, EnvironmentAnswers) {
  struct Case {
    const char *answer;
    USHORT style, want;
  } cases[] = {
      {"yes", MB_YESNO, MBID_YES},
      {"cancel", MB_YESNOCANCEL, MBID_CANCEL},
      {"cancel", MB_YESNO, MBID_YES},  // not a button: the default one
      {"default", MB_RETRYCANCEL, MBID_RETRY},
      {"OK", MB_OK, MBID_OK},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.answer);
    setenv("QAR_AUTO_MSGBOX", c.answer, 1);
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, 0, "t", "c", 0, c.style), c.want);
  }
  unsetenv("QAR_AUTO_MSGBOX");
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, 0, "t", "c", 0, 0x0F), MBID_ERROR);
}

// A real box: a posted message is dispatched while it is open, and a
// button press ends it with that button's id.
TEST_F(MsgBoxTest, QueueRunsWhileTheBoxIsOpen) {
  unsetenv("QAR_AUTO_MSGBOX");
  HWND w = Window(HWND_OBJECT, 0, 0, 0, 0);
  Only({WM_USER + 5});
  WinPostMsg(w, WM_USER + 5, 1, 0);
  int tries = 0;
  QTimer press;
  QObject::connect(&press, &QTimer::timeout, [&]() {
    tries++;
    for (QWidget *t : QApplication::topLevelWidgets()) {
      QMessageBox *box = qobject_cast<QMessageBox *>(t);
      if (box && box->isVisible() && !wmLog.rows.empty()) {
        EXPECT_EQ(box->text(), QString("Caf\u00e9?"));
        box->button(QMessageBox::Retry)->click();
      }
    }
    if (tries > 200) QApplication::closeAllWindows();
  });
  press.start(5);
  USHORT r = WinMessageBox(HWND_DESKTOP, 0, "Caf\x82?", "Box", 0, MB_RETRYCANCEL | MB_ICONHAND);
  EXPECT_EQ(r, MBID_RETRY);
  EXPECT_EQ(Take().size(), 1u);
}
}  // namespace

namespace {
// A box is no Qt child of its owner's window (a disabled owner would grey
// it) but transient for it, so window managers keep it above that window.
TEST_F(MsgBoxTest, ABoxIsTransientForItsOwnersWindow) {
  unsetenv("QAR_AUTO_MSGBOX");
  ULONG fcf = FCF_TITLEBAR | FCF_SIZEBORDER;
  HWND client = 0;
  HWND frame =
      WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &fcf, kRecClass, "owner", 0, 0, 1, &client);
  ASSERT_NE(frame, 0u);
  Settle();
  WinEnableWindow(frame, FALSE);  // as while a modal dialog runs
  bool seen = false, parentless = false, transient = false, enabled = false;
  QTimer::singleShot(50, [&] {
    QMessageBox *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) return;
    seen = true;
    parentless = box->parentWidget() == nullptr;
    transient = box->windowHandle() &&
                box->windowHandle()->transientParent() == PmWindowWidget(frame)->windowHandle();
    enabled = box->isEnabled();
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, client, "text", "caption", 0, MB_OK), MBID_OK);
  EXPECT_TRUE(seen);
  EXPECT_TRUE(parentless);
  EXPECT_TRUE(transient);
  EXPECT_TRUE(enabled);
  WinEnableWindow(frame, TRUE);
}
}  // namespace
