/*
 * Writes a number as two digits; a negative number is written as 00.
 */
#include "common/Fields.h"

namespace zalvero {

void AppendTwoDigits(std::string& out, int number) {
  if (number < 0) number = 0;
  if (number < 10) out += '0';
  out += std::to_string(number);
}

}  // namespace zalvero
