// Internal-error numbers of the help viewer.
#ifndef HELP_ERRORS_H
#define HELP_ERRORS_H

#include <stdint.h>

enum : uint16_t {
  ERR_HELP_ADD_TITLE = 60501,      // the topics list box refused a title
  ERR_HELP_NOT_OPEN = 60502,       // a topic was read while no help file was open
  ERR_HELP_BAD_TOPIC = 60503,      // a topic index outside the index
  ERR_HELP_ADD_LINE = 60504,       // the text list box refused a line
  ERR_HELP_CLEAR_LIST = 60505,     // a help list box could not be emptied
  ERR_HELP_SELECT_TOPIC = 60506,   // the current topic's line could not be selected
  ERR_HELP_NEXT = 60507,           // Next on the last topic
  ERR_HELP_PREV = 60508,           // Prev on the first topic
  ERR_HELP_LOCATE_ANSWER = 60509,  // the locate dialog answered none of its results
  ERR_HELP_CHANGE_DIR = 60510,     // the help directory could not be entered again
};

#endif
