// Seed digits, the digit hash, the counter and the draw generator, against the worked examples.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "maze/maze_library.h"

namespace wendral {
namespace {

SeedDigits D(const char* eight) {
  SeedDigits d{};
  for (int k = 0; k < 8; ++k) d[k] = static_cast<Byte>(eight[k] - '0');
  return d;
}

TEST(SeedDigits, ConversionExamples) {
  struct Case {
    std::string text;
    const char* digits;
  };
  const Case cases[] = {
      {" 45296.13", "22307469"},
      {" 45296", "88223074"},
      {"", "88888888"},
      {"0123456789", "89012345"},  // only the first eight characters count
      {"A", "88888885"},           // any character gives its code mod 10
      {std::string(1, '\xff'), "88888885"},  // a byte above 127 is read as 255
  };
  for (const Case& c : cases) EXPECT_EQ(SeedToDigits(c.text), D(c.digits)) << "'" << c.text << "'";
}

TEST(SeedDigits, HashExamples) {
  // One pass, by hand from the tables: d0 = B[0], d1 = A[0], ... with all pairs 0.
  const SeedDigits afterOnePass = {DigitTableB[0], DigitTableA[0], DigitTableB[0], DigitTableB[0],
                                   DigitTableA[0], DigitTableB[0], DigitTableA[0], DigitTableA[0]};
  EXPECT_EQ(afterOnePass, D("14114144"));

  const std::pair<const char*, const char*> cases[] = {
      {"00000000", "58573338"}, {"22307469", "91808245"}, {"88888888", "75180672"}};
  for (const auto& [in, out] : cases) {
    SeedDigits d = D(in);
    HashSeedDigits(d);
    EXPECT_EQ(d, D(out)) << in;
  }
}

TEST(SeedDigits, TablesMakeTheHashOneToOne) {
  // Each table holds every digit ten times, and the pairs (A[n], B[n]) run through 00..99 once; so each
  // pass, and the hash, maps distinct digit strings to distinct results.
  int countA[10] = {};
  int countB[10] = {};
  std::set<int> pairs;
  for (int n = 0; n < 100; ++n) {
    ++countA[DigitTableA[n]];
    ++countB[DigitTableB[n]];
    pairs.insert(10 * DigitTableA[n] + DigitTableB[n]);
  }
  for (int d = 0; d < 10; ++d) {
    EXPECT_EQ(countA[d], 10) << d;
    EXPECT_EQ(countB[d], 10) << d;
  }
  EXPECT_EQ(pairs.size(), 100u);

  // And over a run of consecutive counters no two hashes meet.
  std::set<SeedDigits> hashes;
  SeedDigits d = D("12345678");
  for (int n = 0; n < 20000; ++n) {
    SeedDigits h = d;
    HashSeedDigits(h);
    hashes.insert(h);
    IncrementSeedDigits(d);
  }
  EXPECT_EQ(hashes.size(), 20000u);
}

TEST(SeedDigits, CounterExamples) {
  const std::pair<const char*, const char*> cases[] = {
      {"91808245", "02808245"}, {"99300000", "00400000"}, {"99999999", "00000000"}, {"00000000", "10000000"}};
  for (const auto& [in, out] : cases) {
    SeedDigits d = D(in);
    IncrementSeedDigits(d);
    EXPECT_EQ(d, D(out)) << in;
  }
}

TEST(DrawGenerator, FirstDrawsOfTheWorkedExamples) {
  DrawState square = SeedDrawState(D("91808245"));
  EXPECT_EQ(NextDraw(square, 29), 16);
  EXPECT_EQ(NextDraw(square, 29), 22);
  EXPECT_EQ(NextDraw(square, 29), 13);
  DrawState hex = SeedDrawState(D("91808245"));
  EXPECT_EQ(NextDraw(hex, 727), 45);
  EXPECT_EQ(NextDraw(hex, 727), 80);
}

TEST(DrawGenerator, FastFormsGiveTheSameDraws) {
  static constexpr detail::RemainderTable<29, Byte> kRemainders29;
  auto mod727 = [](int sum) { return sum % 727; };
  SeedDigits d = D("00000000");
  for (int seed = 0; seed < 200; ++seed) {
    DrawState plain29 = SeedDrawState(d);
    DrawState plain727 = SeedDrawState(d);
    DrawState blockPlain = SeedDrawState(d);
    detail::FastDraw<29> fast29(d);
    detail::FastDraw<727> fast727(d);
    detail::BlockDraw<29> block(d);
    detail::FastDraw<727> ringStart(d);
    ringStart.Next();  // the ring takes over from a generator that has drawn already
    detail::RingDraw<727> ring(ringStart);
    DrawState ringPlain = SeedDrawState(d);
    NextDraw(ringPlain, 727);
    for (int n = 0; n < 500; ++n) {
      ASSERT_EQ(fast29.Next(), NextDraw(plain29, 29)) << seed << " draw " << n;
      ASSERT_EQ(fast727.Next(), NextDraw(plain727, 727)) << seed << " draw " << n;
      ASSERT_EQ(ring.Next(mod727), NextDraw(ringPlain, 727)) << seed << " draw " << n;
    }
    for (int n = 0; n < 125; ++n) {
      int four[4];
      block.Next4(four, kRemainders29.value);
      for (int v : four) ASSERT_EQ(v, NextDraw(blockPlain, 29)) << seed << " block " << n;
    }
    HashSeedDigits(d);
  }
}

TEST(SeedDigits, AdvanceIsRepeatedIncrement) {
  // The search starts each chunk of candidates this way, so it must land where counting one by one does,
  // across carries and the wrap from all nines.
  for (const char* start : {"00000000", "91808245", "99999998", "99999990"}) {
    SeedDigits counted = D(start);
    for (long long n = 0; n <= 1200; ++n) {
      SeedDigits advanced = D(start);
      AdvanceSeedDigits(advanced, n);
      ASSERT_EQ(advanced, counted) << start << " + " << n;
      IncrementSeedDigits(counted);
    }
  }
  SeedDigits far = D("91808245");
  AdvanceSeedDigits(far, 100000000LL * 3 + 5);
  EXPECT_EQ(far, D("42808245"));  // digit 0 is the lowest: 9 + 5 carries one
}

}  // namespace
}  // namespace wendral
