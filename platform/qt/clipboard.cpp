// The clipboard realised on the desktop's: what the program put is offered
// as one QMimeData (text, an image Qt offers in every image type the
// desktop asks for, private formats under their MIME types); what another
// program put is read from Qt's clipboard and converted.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

#include "platform/internal/cp850.h"
#include "platform/internal/surface.h"
#include "platform/win/clip_wm.h"

namespace {
// The QMimeData offered last; Qt deletes it once the clipboard changes.
QPointer<QMimeData> g_published;

QClipboard *Board(void) {
  return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
             ? QGuiApplication::clipboard()
             : nullptr;
}

const QMimeData *Current(void) {
  QClipboard *cb = Board();
  return cb ? cb->mimeData(QClipboard::Clipboard) : nullptr;
}

// The private MIME type of a named format.
QString MimeType(const std::string &name) {
  QByteArray raw(name.data(), (qsizetype)name.size());
  return QStringLiteral("application/x-qardraw-") + QString::fromLatin1(raw.toPercentEncoding());
}

// Desktop text to code page 850: a line feed that follows no carriage return
// becomes the pair; characters code page 850 lacks become "?".
std::string TextIn(const QString &text) {
  std::string out;
  out.reserve((size_t)(text.size() + text.count(QLatin1Char('\n'))));
  char32_t prev = 0;
  for (char32_t uc : text.toUcs4()) {
    if (uc == '\n' && prev != '\r') out.push_back('\r');
    int b = PmCp850Char(uc);
    out.push_back(char(b < 0 ? '?' : b));
    prev = uc;
  }
  return out;
}

// Code page 850 to desktop text: each carriage return and line feed pair
// becomes a line feed.
QString TextOut(const std::string &text) {
  const size_t len = text.size();
  QByteArray bytes;
  bytes.reserve((qsizetype)len);
  for (size_t i = 0; i < len; i++) {
    if (text[i] == '\r' && i + 1 < len && text[i + 1] == '\n') continue;
    bytes.append(text[i]);
  }
  return PmFromCp850(bytes.constData(), (int)bytes.size());
}
}  // namespace

void QtClipPublish(const std::vector<PmClipOffer> &offers) {
  QClipboard *cb = Board();
  if (!cb) return;
  if (offers.empty()) {
    g_published = nullptr;
    cb->clear(QClipboard::Clipboard);
    return;
  }
  auto *md = new QMimeData;
  for (const PmClipOffer &o : offers) {
    if (o.fmt == CF_TEXT) {
      md->setText(TextOut(o.bytes));
    } else if (o.fmt == CF_BITMAP) {
      QImage image = PmGpiBitmapImage(o.bitmap);
      if (!image.isNull()) md->setImageData(image);
    } else {
      md->setData(MimeType(o.name), QByteArray(o.bytes.data(), (qsizetype)o.bytes.size()));
    }
  }
  g_published = md;
  cb->setMimeData(md, QClipboard::Clipboard);
}

bool QtClipOwned(void) {
  const QMimeData *md = Current();
  return g_published && md == g_published.data();
}

bool QtClipHas(USHORT fmt, const std::string &name) {
  const QMimeData *md = Current();
  if (!md) return false;
  if (fmt == CF_TEXT) return md->hasText();
  if (fmt == CF_BITMAP) return md->hasImage();
  return md->hasFormat(MimeType(name));
}

bool QtClipText(std::string *cp850) {
  const QMimeData *md = Current();
  if (!md || !md->hasText()) return false;
  *cp850 = TextIn(md->text());
  return true;
}

QImage QtClipImage(void) {
  const QMimeData *md = Current();
  if (!md || !md->hasImage()) return QImage();
  return qvariant_cast<QImage>(md->imageData());
}

bool QtClipBytes(const std::string &name, std::string *out) {
  const QMimeData *md = Current();
  QString type = MimeType(name);
  if (!md || !md->hasFormat(type)) return false;
  QByteArray bytes = md->data(type);
  out->assign(bytes.constData(), (size_t)bytes.size());
  return true;
}
