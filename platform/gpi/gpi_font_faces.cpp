// The face list: every installed scalable family in each of its styles, led
// by the four faces the toolkit's families ask for ("System Proportional",
// "Courier", "Helvetica", "Times Roman"), each drawn by an installed face of
// matching metrics; and the Qt fonts and metrics of a face.
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <mutex>

#include "platform/gpi/gpi_internal.h"
#include "platform/internal/cp850.h"

bool gpiFontsReady() {
  if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return true;
  gpiSetError(GPIERR_NO_DISPLAY);
  return false;
}

namespace {

// "Nimbus Sans [urw]" -> "Nimbus Sans".
QString baseFamily(const QString &family) {
  const qsizetype bracket = family.indexOf(QLatin1String(" ["));
  return bracket < 0 ? family : family.left(bracket);
}

bool regularStyle(const QString &style) {
  static const char *const names[] = {"Regular", "Book", "Roman", "Normal", "Plain", "Medium"};
  for (const char *n : names)
    if (style.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
  return style.isEmpty();
}

bool slantedStyle(const QString &family, const QString &style) {
  return QFontDatabase::italic(family, style) || style.contains(QLatin1String("Italic")) ||
         style.contains(QLatin1String("Oblique")) || style.contains(QLatin1String("Slanted"));
}

// A face name in code page 850, cut to fit FACESIZE with its NUL.
QByteArray faceName(const QString &name) {
  QByteArray b = PmToCp850(name);
  if (b.size() > FACESIZE - 1) b.truncate(FACESIZE - 1);
  return b;
}

GpiFace makeFace(const QString &family, const QString &style, const QString &name) {
  GpiFace f;
  f.family = family;
  f.style = style;
  f.name = faceName(name);
  f.familyName = faceName(baseFamily(family));
  f.weight = QFontDatabase::weight(family, style);
  if (f.weight <= 0) f.weight = QFont::Normal;
  f.italic = slantedStyle(family, style);
  f.fixed = QFontDatabase::isFixedPitch(family, style);
  f.stretch = style.contains(QLatin1String("Condensed")) || style.contains(QLatin1String("Narrow"))
                  ? (int)QFont::Condensed
                  : (int)QFont::Unstretched;
  return f;
}

// The installed families that really exist (fontconfig's generic names such
// as "Sans Serif" resolve to another family and are left out).
QStringList realFamilies() {
  QStringList out;
  for (const QString &family : QFontDatabase::families()) {
    if (QFontDatabase::isPrivateFamily(family)) continue;
    if (QFontInfo(QFont(family)).family() != family) continue;
    out << family;
  }
  return out;
}

// The first candidate base family that is installed, else the family Qt
// resolves the hint to.
QString pickFamily(const QStringList &families, std::initializer_list<const char *> candidates,
                   QFont::StyleHint hint) {
  for (const char *c : candidates)
    for (const QString &f : families)
      if (baseFamily(f) == QLatin1String(c)) return QLatin1String(c);
  QFont q;
  q.setStyleHint(hint);
  q.setFamily(QString());
  return baseFamily(QFontInfo(q).family());
}

// Adds up to four faces named after `alias` in the regular, bold, italic and
// bold italic styles of the installed base family.
void addAlias(std::vector<GpiFace> *faces, const QStringList &families, const QString &alias,
              const QString &base) {
  static const struct {
    bool bold, italic;
    const char *suffix;
  } variants[] = {{false, false, ""},
                  {true, false, " Bold"},
                  {false, true, " Italic"},
                  {true, true, " Bold Italic"}};
  for (const auto &v : variants) {
    QString bestFamily, bestStyle;
    int bestDistance = INT32_MAX;
    for (const QString &family : families) {
      if (baseFamily(family) != base || !QFontDatabase::isSmoothlyScalable(family)) continue;
      for (const QString &style : QFontDatabase::styles(family)) {
        const int w = QFontDatabase::weight(family, style);
        if ((w >= 600) != v.bold || slantedStyle(family, style) != v.italic) continue;
        // Regular width first, then the weight nearest the one wanted.
        const bool condensed = style.contains(QLatin1String("Condensed")) ||
                               style.contains(QLatin1String("Narrow")) ||
                               style.contains(QLatin1String("Light"));
        const int d = (condensed ? 10000 : 0) + std::abs(w - (v.bold ? 700 : 400));
        if (d < bestDistance) {
          bestDistance = d;
          bestFamily = family;
          bestStyle = style;
        }
      }
    }
    if (!bestFamily.isEmpty())
      faces->push_back(makeFace(bestFamily, bestStyle, alias + QLatin1String(v.suffix)));
  }
}

std::vector<GpiFace> buildFaces() {
  std::vector<GpiFace> faces;
  const QStringList families = realFamilies();
  // The desktop's user-interface face, then metric-compatible stand-ins for
  // the three classic families, the best installed first.
  const QString ui = baseFamily(QFontInfo(QGuiApplication::font()).family());
  addAlias(&faces, families, QStringLiteral("System Proportional"), ui);
  addAlias(&faces, families, QStringLiteral("Courier"),
           pickFamily(
               families,
               {"Nimbus Mono PS", "Liberation Mono", "Courier New", "Courier", "DejaVu Sans Mono"},
               QFont::TypeWriter));
  addAlias(
      &faces, families, QStringLiteral("Helvetica"),
      pickFamily(families, {"Nimbus Sans", "Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"},
                 QFont::SansSerif));
  addAlias(
      &faces, families, QStringLiteral("Times Roman"),
      pickFamily(families,
                 {"Nimbus Roman", "Liberation Serif", "Times New Roman", "Times", "DejaVu Serif"},
                 QFont::Serif));
  // Every installed face under its own name, once (a family installed by
  // several foundries counts once per style), sorted by name.
  std::vector<GpiFace> installed;
  for (const QString &family : families) {
    if (!QFontDatabase::isSmoothlyScalable(family)) continue;
    const QString base = baseFamily(family);
    for (const QString &style : QFontDatabase::styles(family)) {
      const QString name = regularStyle(style) ? base : base + QLatin1Char(' ') + style;
      const QByteArray key = faceName(name);
      bool seen = false;
      for (const GpiFace &f : installed) seen = seen || f.name == key;
      if (!seen) installed.push_back(makeFace(family, style, name));
    }
  }
  std::stable_sort(installed.begin(), installed.end(),
                   [](const GpiFace &a, const GpiFace &b) { return a.name < b.name; });
  faces.insert(faces.end(), installed.begin(), installed.end());
  return faces;
}

std::mutex facesLock;

}  // namespace

const std::vector<GpiFace> &gpiFaces() {
  static std::vector<GpiFace> faces;
  static bool built = false;
  std::lock_guard<std::mutex> guard(facesLock);
  if (!built && qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
    faces = buildFaces();
    built = true;
  }
  return faces;
}

QFont gpiFaceFont(int face, USHORT selection, int emPx) {
  const std::vector<GpiFace> &faces = gpiFaces();
  QFont f;
  const bool bold = selection & FATTR_SEL_BOLD, italic = selection & FATTR_SEL_ITALIC;
  if (face < 0 || face >= (int)faces.size()) {
    f = QGuiApplication::font();
    if (bold) f.setWeight(QFont::Bold);
    if (italic) f.setItalic(true);
  } else {
    const GpiFace &g = faces[(size_t)face];
    f.setFamily(g.family);
    if ((!bold || g.weight >= 600) && (!italic || g.italic)) {
      f.setStyleName(g.style);  // exactly this face
    } else {
      // Styles the face lacks: Qt takes the family's own style for them
      // where it has one, and draws them itself where not.
      f.setWeight(bold ? (QFont::Weight)std::max(g.weight, (int)QFont::Bold)
                       : (QFont::Weight)g.weight);
      f.setItalic(italic || g.italic);
      f.setStretch(g.stretch);
    }
  }
  f.setPixelSize(std::clamp(emPx, 1, (int)GPI_MAX_EM));
  f.setUnderline(selection & FATTR_SEL_UNDERSCORE);
  f.setStrikeOut(selection & FATTR_SEL_STRIKEOUT);
  f.setStyleStrategy(QFont::NoAntialias);
  // Whole-pixel advances: crisp one-bit glyphs, and a string is as wide as
  // its characters added up.
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

static void copyName(char *dst, const QByteArray &src) {
  memset(dst, 0, FACESIZE);
  memcpy(dst, src.constData(), (size_t)std::min<qsizetype>(src.size(), FACESIZE - 1));
}

void gpiFontMetrics(const QFont &font, int face, int emPx, int dpiX, int dpiY, FONTMETRICS *fm) {
  const std::vector<GpiFace> &faces = gpiFaces();
  const QFontMetrics m(font);
  const QFontInfo info(font);
  memset(fm, 0, sizeof *fm);
  const bool known = face >= 0 && face < (int)faces.size();
  if (known) {
    copyName(fm->szFacename, faces[(size_t)face].name);
    copyName(fm->szFamilyname, faces[(size_t)face].familyName);
    fm->lMatch = face + 1;
  } else {
    const QByteArray family = faceName(baseFamily(info.family()));
    copyName(fm->szFacename, family);
    copyName(fm->szFamilyname, family);
  }
  fm->usCodePage = 850;
  // A face chosen by its style name reports the style's weight; one with
  // styles drawn on top, the weight asked for.
  const int weight = known && !font.styleName().isEmpty() ? faces[(size_t)face].weight
                     : known                              ? font.weight()
                                                          : info.weight();
  fm->usWeightClass = (USHORT)std::clamp((weight + 50) / 100, 1, 9);
  fm->fsType = info.fixedPitch() ? FM_TYPE_FIXED : 0;
  fm->fsDefn = FM_DEFN_OUTLINE;
  const bool italic = info.italic() || font.italic() || (known && faces[(size_t)face].italic);
  fm->fsSelection =
      (USHORT)((italic ? FM_SEL_ITALIC : 0) | (font.underline() ? FM_SEL_UNDERSCORE : 0) |
               (fm->usWeightClass > 6 ? FM_SEL_BOLD : 0));
  fm->sXDeviceRes = (SHORT)dpiX;
  fm->sYDeviceRes = (SHORT)dpiY;
  fm->sNominalPointSize =
      (SHORT)std::min<LONG>(32767, ((LONG)emPx * 720 + dpiY / 2) / std::max(1, dpiY));
  fm->lEmHeight = emPx;
  fm->lXHeight = m.xHeight();
  fm->lMaxAscender = m.ascent();
  fm->lMaxDescender = m.descent();
  fm->lMaxBaselineExt = m.ascent() + m.descent();
  fm->lInternalLeading = std::max(0, m.ascent() + m.descent() - emPx);
  fm->lExternalLeading = std::max(0, m.leading());
  fm->lAveCharWidth = m.averageCharWidth();
  fm->lMaxCharInc = m.maxWidth();
  fm->lUnderscoreSize = m.lineWidth();
  fm->lUnderscorePosition = m.underlinePos();
}
