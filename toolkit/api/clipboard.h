/* Part of toolkit/api.h: clipboard. */
#ifndef QAR_API_CLIPBOARD_H
#define QAR_API_CLIPBOARD_H

#endif
