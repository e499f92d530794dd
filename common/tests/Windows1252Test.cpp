/*
 * Tests conversion between UTF-8 text and Windows-1252 bytes in both directions, including what
 * happens to text the code page cannot hold.
 */
#include "common/Windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace zalvero {
namespace {

TEST(Windows1252Test, TheCharactersTheSuiteWritesAreSingleBytes) {
  const struct {
    const char* utf8;
    const char* bytes;
  } cases[] = {
      {"ä", "\xe4"},
      {"ö", "\xf6"},
      {"ü", "\xfc"},
      {"ß", "\xdf"},
      {"Ü", "\xdc"},
      {"€", "\x80"},
      {"»", "\xbb"},
      {"„", "\x84"},
      {"…", "\x85"},
      {"Ÿ", "\x9f"},
      {"für 9,00 €", "f\xfcr 9,00 \x80"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeWindows1252(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(DecodeWindows1252(c.bytes), c.utf8) << c.utf8;
  }
}

// Decoding all 256 byte values and encoding the result again must give back the same bytes, so no
// single byte is lost on a read and write.
TEST(Windows1252Test, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(EncodeWindows1252(DecodeWindows1252(all)), all);
}

// A character outside the code page, and each malformed sequence, gives one question mark.
// Truncated and overlong sequences and an encoded surrogate count as invalid rather than as a code
// point.
TEST(Windows1252Test, WhatTheCodePageLacksBecomesAQuestionMark) {
  const struct {
    const char* name;
    std::string utf8;
    const char* bytes;
  } cases[] = {
      {"Greek letter", "α", "?"},
      {"emoji", "a\xf0\x9f\x98\x80z", "a?z"},
      {"lone continuation byte", "a\x80z", "a?z"},
      {"truncated sequence at the end", "a\xc3", "a?"},
      {"overlong encoding", "\xc0\xaf", "?"},
      {"surrogate", "\xed\xa0\x80", "?"},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeWindows1252(c.utf8), c.bytes) << c.name;
}

}  // namespace
}  // namespace zalvero
