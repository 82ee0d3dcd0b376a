/* Part of toolkit/api.h: dialogs. */
#ifndef QAR_API_DIALOGS_H
#define QAR_API_DIALOGS_H

#endif
