/* Part of toolkit/api.h: windows. */
#ifndef QAR_API_WINDOWS_H
#define QAR_API_WINDOWS_H

#endif
