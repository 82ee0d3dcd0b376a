// The binary help file: the magic 27637, the topic count, one 56-byte index
// entry per topic (title, offset of its text from the end of the index, two
// unused bytes), then each topic's header line and body lines, ended by
// line feeds.  All numbers little-endian.
#ifndef QARHLP_HLP_BINARY_H
#define QARHLP_HLP_BINARY_H

#include <string>
#include <vector>

#include "tools/qarhlp/hlp_source.h"

// The bytes of the help file of the topics.
std::string HlpWrite(const std::vector<HlpTopic> &topics);
// The index title of a topic: the title with its first "@" a space and
// without leading spaces (leading tabs indent it in the topics list).
std::string HlpIndexTitle(const std::string &title);
// Reads a help file back into topics (titles from the header lines);
// false with *err when the bytes are no help file.
bool HlpRead(const std::string &bytes, std::vector<HlpTopic> *topics, std::string *err);

#endif
