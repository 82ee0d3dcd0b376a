/* Part of toolkit/api.h: textedit. */
#ifndef QAR_API_TEXTEDIT_H
#define QAR_API_TEXTEDIT_H

#endif
