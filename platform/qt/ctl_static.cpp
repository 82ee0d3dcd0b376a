// Static items: texts (aligned, word-wrapped where the style says), group
// boxes, and icons showing the system's question, error, warning and
// information icons.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <cstdlib>

#include "platform/qt/ctl_widgets.h"

namespace {
class StaticLabel : public QLabel, public PmWidgetTag {
 public:
  explicit StaticLabel(QWidget *parent) : QLabel(parent) { setFocusPolicy(Qt::NoFocus); }
};
class GroupBox : public QGroupBox, public PmWidgetTag {
 public:
  explicit GroupBox(QWidget *parent) : QGroupBox(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);  // items inside stay reachable
  }
};

const struct {
  int id;
  QStyle::StandardPixmap pixmap;
} kSystemIcons[] = {
    {SPTR_ICONQUESTION, QStyle::SP_MessageBoxQuestion},
    {SPTR_ICONERROR, QStyle::SP_MessageBoxCritical},
    {SPTR_ICONWARNING, QStyle::SP_MessageBoxWarning},
    {SPTR_ICONINFORMATION, QStyle::SP_MessageBoxInformation},
};

// The icon "#n" names; none for another text.
bool IconOf(const std::string &text, QStyle::StandardPixmap *out) {
  if (text.size() < 2 || text.size() > 6 || text[0] != '#') return false;
  int n = 0;
  for (size_t i = 1; i < text.size(); i++) {
    if (text[i] < '0' || text[i] > '9') return false;
    n = n * 10 + (text[i] - '0');
  }
  for (const auto &s : kSystemIcons)
    if (s.id == n) {
      *out = s.pixmap;
      return true;
    }
  return false;
}

Qt::Alignment AlignOf(ULONG style) {
  Qt::Alignment h = (style & DT_CENTER)  ? Qt::AlignHCenter
                    : (style & DT_RIGHT) ? Qt::AlignRight
                                         : Qt::AlignLeft;
  return h | ((style & DT_WORDBREAK) ? Qt::AlignTop : Qt::AlignVCenter);
}
}  // namespace

QWidget *QtMakeStatic(WmWindow *w, QWidget *parent) {
  if ((w->style & SS_TYPEMASK) == SS_GROUPBOX) {
    auto *g = new GroupBox(parent);
    g->hwnd = w->hwnd;
    return g;
  }
  auto *l = new StaticLabel(parent);
  l->hwnd = w->hwnd;
  l->setTextFormat(Qt::PlainText);
  return l;
}

// The system icon of an icon item (SV_CXICON square, centred); any other
// static shows its text.
void QtStaticText(WmWindow *w) {
  QWidget *wid = w->widget.data();
  if (auto *g = qobject_cast<QGroupBox *>(wid)) {
    g->setTitle(QtPlainText(w->text));
    return;
  }
  auto *l = qobject_cast<QLabel *>(wid);
  if (!l) return;
  QStyle::StandardPixmap sp;
  if ((w->style & SS_TYPEMASK) == SS_ICON) {
    l->setAlignment(Qt::AlignCenter);
    if (IconOf(w->text, &sp)) {
      int side = int(WinQuerySysValue(HWND_DESKTOP, SV_CXICON));
      l->setPixmap(l->style()->standardIcon(sp, nullptr, l).pixmap(side > 0 ? side : 32));
    } else {
      l->clear();
    }
    return;
  }
  l->setWordWrap(w->style & DT_WORDBREAK);
  l->setAlignment(AlignOf(w->style));
  l->setText(QtPlainText(w->text));
}
