// Code page 850, the 8-bit text of the toolkit, the program and its files,
// converted to and from Unicode at the edges of the platform (keyboard input,
// window and item texts, text drawing, clipboard text, host file names).
#ifndef PM_INTERNAL_CP850_H
#define PM_INTERNAL_CP850_H

#include <QByteArray>
#include <QString>

// len < 0: up to the terminating NUL.
QString PmFromCp850(const char *text, int len = -1);
// Characters code page 850 lacks become "?".
QByteArray PmToCp850(const QString &text);
// The code page 850 byte of one Unicode character, or -1 when it has none.
int PmCp850Char(char32_t uc);

#endif
