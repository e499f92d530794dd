#include "common/Money.h"

#include <gtest/gtest.h>

namespace zalvero {
namespace {

TEST(MoneyTest, StakeAndCounterTexts) {
  const struct {
    std::int64_t tips;
    const char* pattern;
    const char* separator;
    const char* amount;
    const char* counter;
  } cases[] = {
      {0, "0.00", ",", "0,00", "0 Tipps - 0,00 €"},
      {1, "0.00", ",", "0,75", "1 Tipps - 0,75 €"},
      {12, "0.00", ",", "9,00", "12 Tipps - 9,00 €"},
      {19, "0.00 ", ",", "14,25 ", "19 Tipps - 14,25  €"},
      {163, "0.00 ", ",", "122,25 ", "163 Tipps - 122,25  €"},
      {64, "0.00", ".", "48.00", "64 Tipps - 48.00 €"},
      {1'000'000, "0.00", ",", "750000,00", "1000000 Tipps - 750000,00 €"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatAmount(StakeCents(c.tips), c.pattern, c.separator), c.amount) << c.tips;
    EXPECT_EQ(CounterText(c.tips, c.pattern, c.separator), c.counter) << c.tips;
  }
}

}  // namespace
}  // namespace zalvero
