/* QARLIB's public interface: every exported function, record, constant and
 * datum of the toolkit.  The drawing program includes this header only.
 * The declarations are kept by subsystem in toolkit/api/. */
#ifndef QAR_API_H
#define QAR_API_H

#include "toolkit/api/clipboard.h"
#include "toolkit/api/core.h"
#include "toolkit/api/dialogs.h"
#include "toolkit/api/draw.h"
#include "toolkit/api/font.h"
#include "toolkit/api/menus.h"
#include "toolkit/api/picture.h"
#include "toolkit/api/print.h"
#include "toolkit/api/stddlg.h"
#include "toolkit/api/textedit.h"
#include "toolkit/api/types.h"
#include "toolkit/api/util.h"
#include "toolkit/api/windows.h"

#endif
