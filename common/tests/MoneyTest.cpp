/*
 * Checks the stake texts. StakeCents multiplies tips by cents per tip, and FormatAmount writes the
 * cents with the pattern and decimal separator, without grouping. CounterText adds the tip count,
 * which is singular only for 1, and groups thousands with the other separator.
 */
#include "common/Money.h"

#include <gtest/gtest.h>

namespace zalvero {
namespace {

TEST(MoneyTest, StakeAndCounterTexts) {
  const struct {
    std::int64_t tips;
    std::int64_t cents_per_tip;
    const char* pattern;
    const char* separator;
    const char* amount;
    const char* counter;
  } cases[] = {
      {0, 120, "0.00", ",", "0,00", "0 Tipps - 0,00 €"},
      {1, 120, "0.00", ",", "1,20", "1 Tipp - 1,20 €"},
      {12, 120, "0.00", ",", "14,40", "12 Tipps - 14,40 €"},
      {19, 120, "0.00 ", ",", "22,80 ", "19 Tipps - 22,80  €"},
      {163, 120, "0.00 ", ",", "195,60 ", "163 Tipps - 195,60  €"},
      {64, 120, "0.00", ".", "76.80", "64 Tipps - 76.80 €"},
      {1'000'000, 120, "0.00", ",", "1200000,00", "1.000.000 Tipps - 1.200.000,00 €"},
      {20'000, 120, "0.00", ".", "24000.00", "20,000 Tipps - 24,000.00 €"},
      {999, 100, "0.00", ",", "999,00", "999 Tipps - 999,00 €"},
      {19, 75, "0.00 ", ",", "14,25 ", "19 Tipps - 14,25  €"},
      {3, 105, "0.00", ",", "3,15", "3 Tipps - 3,15 €"},
      {49, 10000, "0.00", ",", "4900,00", "49 Tipps - 4.900,00 €"},
  };
  // 12 tips at 120 cents are 1440 cents, shown as "14,40". A pattern's trailing blank carries into
  // the amount, leaving two blanks before the € sign.
  for (const auto& c : cases) {
    EXPECT_EQ(FormatAmount(StakeCents(c.tips, c.cents_per_tip), c.pattern, c.separator), c.amount)
        << c.tips;
    EXPECT_EQ(CounterText(c.tips, c.cents_per_tip, c.pattern, c.separator), c.counter) << c.tips;
  }
}

}  // namespace
}  // namespace zalvero
