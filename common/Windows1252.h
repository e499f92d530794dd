#pragma once

#include <string>
#include <string_view>

namespace zalvero {

// Qt 6.4 has no documented Windows-1252 codec and Latin-1 turns "€" into "?", so the suite keeps
// its own table: Latin-1 plus the characters Windows puts at 0x80–0x9F.
//
// Every byte decodes: the five bytes Windows-1252 leaves undefined become the C1 control of the
// same value, as Windows itself maps them, so decoding and encoding give back the original bytes.
std::string DecodeWindows1252(std::string_view bytes);

// UTF-8 in, Windows-1252 out; characters the code page lacks, and broken UTF-8, become "?".
std::string EncodeWindows1252(std::string_view utf8);

}  // namespace zalvero
