// A headless process: Qt's offscreen platform when no display is named, the
// platform the user chose or the display otherwise; message boxes answered
// with their first button, their caption and text handed to the sink.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/pmwin.h"

namespace {

// The sink is a plain function with no context argument, so it hands its strings to the test
// through these two variables, as copies that can still be compared after WinMessageBox has
// returned.
std::string caption_told, text_told;
void keep(const char *caption, const char *text) {
  caption_told = caption;
  text_told = text;
}

TEST(WmHeadless, ChoosesTheOffscreenPlatformOnlyWithoutADisplay) {
  struct Case {
    const char *name;
    const char *platform, *display, *wayland;
    const char *chosen;
  } cases[] = {
      {"nothing named", NULL, NULL, NULL, "offscreen"},
      {"an X display", NULL, ":5", NULL, NULL},
      {"a Wayland display", NULL, NULL, "wayland-0", NULL},
      {"an empty display counts as none", NULL, "", NULL, "offscreen"},
      {"the user's platform", "xcb", NULL, NULL, "xcb"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Each case runs in a child process, so its environment changes and its call to PmSetHeadless
    // end with it and the next case starts from the parent's environment. The comparison has to
    // happen in the child too; only its result comes back, as exit code 0 for a match.
    EXPECT_EXIT(
        {
          auto put = [](const char *name, const char *v) {
            // A null value removes the variable, while "" sets it to an empty string; the two
            // DISPLAY cases need that difference.
            if (v)
              setenv(name, v, 1);
            else
              unsetenv(name);
          };
          put("QT_QPA_PLATFORM", c.platform);
          put("DISPLAY", c.display);
          put("WAYLAND_DISPLAY", c.wayland);
          PmSetHeadless(0, NULL);
          const char *now = getenv("QT_QPA_PLATFORM");
          bool same = c.chosen ? now && std::string(now) == c.chosen : now == NULL;
          exit(same ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

TEST(WmHeadless, MessageBoxesAnswerTheirFirstButtonUnseen) {
  PmSetHeadless(0, keep);
  HAB hab = WinInitialize(0);
  ASSERT_NE(hab, 0u);
  struct Case {
    USHORT style, answer;
  } cases[] = {{MB_OK, MBID_OK},
               {MB_OKCANCEL, MBID_OK},
               {MB_YESNO, MBID_YES},
               {MB_YESNOCANCEL, MBID_YES},
               {MB_RETRYCANCEL, MBID_RETRY}};
  for (const Case &c : cases) {
    // Emptied so that a match below shows that this call reached the sink, not an earlier case.
    caption_told.clear();
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Disk full", "Saving", 0, c.style),
              c.answer);
    EXPECT_EQ(caption_told, "Saving");
    EXPECT_EQ(text_told, "Disk full");
  }
  WinTerminate(hab);
}

}  // namespace
