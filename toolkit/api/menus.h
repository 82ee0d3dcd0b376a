/* Part of toolkit/api.h: menus. */
#ifndef QAR_API_MENUS_H
#define QAR_API_MENUS_H

#endif
