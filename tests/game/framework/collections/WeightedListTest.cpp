// WeightedList: alias-method draws, weight treatment, messages and the text form.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "game/framework/collections/WeightedList.h"

using Framework::WeightedList;
using Framework::WeightedListItem;
using Framework::WeightErrorHandlingType;

namespace {

// The stored weights in list order, after whatever treatment the list gave them.
std::vector<int> Weights(const WeightedList<std::string>& l) {
    std::vector<int> w;
    for (int i = 0; i < l.Count(); ++i) w.push_back(l.GetWeightAtIndex(i));
    return w;
}

// The draw probability of each position that the alias tables encode, times Count x total; with
// all weights equal the draw is uniform and the tables are not used.
std::vector<std::int64_t> EncodedMass(const WeightedList<std::string>& l) {
    std::vector<std::int64_t> mass(l.Count(), 0);
    // The expected mass of a position is weight x Count, and with equal weights that is the total,
    // so the total can stand in for the unused tables.
    if (l.MinWeight() == l.MaxWeight()) {
        for (auto& m : mass) m = l.TotalWeight();
        return mass;
    }
    // Each position p owns a column of height TotalWeight: Probabilities()[p] of it goes to p
    // itself and the rest to Alias()[p]. For weights {1, 3} the total is 4; probabilities {2, 4}
    // with position 0 aliased to 1 give masses 2 and 2 + 4 = 6, which are 1 x 2 and 3 x 2.
    for (int p = 0; p < l.Count(); ++p) {
        mass[p] += l.Probabilities()[p];
        mass[l.Alias()[p]] += l.TotalWeight() - l.Probabilities()[p];
    }
    return mass;
}

// Items are named by position, "i0", "i1" and so on, so a drawn name tells its index. The fixed
// seed makes each run draw the same sequence.
WeightedList<std::string> Make(const std::vector<int>& weights, std::uint32_t seed = 7) {
    std::vector<WeightedListItem<std::string>> items;
    for (std::size_t i = 0; i < weights.size(); ++i) items.emplace_back("i" + std::to_string(i), weights[i]);
    return WeightedList<std::string>(items, engine::RandomStream(seed));
}

}  // namespace

TEST(WeightedListDraws, FrequenciesFollowTheWeightsUnderChiSquare) {
    // Critical values of chi-square at p = 0.001 by degrees of freedom.
    const double critical[] = {0, 10.83, 13.82, 16.27, 18.47, 20.52, 22.46};
    // Covers skewed, equal and zero weights. The rarest item, weight 1 of 1111, is still expected
    // about 36 times in 40000 draws, enough for the chi-square test to hold.
    const std::vector<std::vector<int>> sets = {{1, 3},       {1, 1, 1},          {5, 0, 5},
                                                {1, 2, 3, 4}, {100, 1, 10, 1000}, {7, 7, 7, 1, 0, 2}};
    const int draws = 40000;
    for (const auto& weights : sets) {
        SCOPED_TRACE(::testing::PrintToString(weights));
        auto list = Make(weights, 12345);
        std::map<std::string, int> seen;
        for (int i = 0; i < draws; ++i) ++seen[list.Next()];
        long long total = 0;
        for (int w : weights) total += w;
        double chi = 0;
        int categories = 0;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            int got = seen["i" + std::to_string(i)];
            // A zero weight must not be drawn at all. It is also left out of the sum, since its
            // expected count of 0 would be a division by zero.
            if (weights[i] == 0) {
                EXPECT_EQ(got, 0) << "a weight-0 item was drawn";
                continue;
            }
            // For {1, 3} this is 10000 and 30000. Starting with a double keeps the product from
            // overflowing an int and the quotient from being cut.
            double expected = double(draws) * weights[i] / total;
            chi += (got - expected) * (got - expected) / expected;
            ++categories;
        }
        // Degrees of freedom are the counted categories less one: {5, 0, 5} has two, so it is held
        // against 10.83.
        EXPECT_LT(chi, critical[categories - 1]);
    }
}

// Compares whole numbers and draws nothing, so even an error of one unit shows. In the last set
// the weight 9 among eight items must come out as 72.
TEST(WeightedListDraws, AliasTablesEncodeExactlyTheWeights) {
    for (const auto& weights : std::vector<std::vector<int>>{{1, 3}, {5, 0, 5}, {3, 1, 4, 1, 5, 9, 2, 6}}) {
        SCOPED_TRACE(::testing::PrintToString(weights));
        auto list = Make(weights);
        auto mass = EncodedMass(list);
        for (std::size_t i = 0; i < weights.size(); ++i)
            EXPECT_EQ(mass[i], std::int64_t(weights[i]) * list.Count());
    }
}

TEST(WeightedListDraws, EqualWeightsUseOneRandomNumberAndEmptyGivesDefault) {
    // With equal weights a draw is the uniform pick of the shared stream: one number per draw.
    auto list = Make({1, 1, 1}, 99);
    // The same seed gives the same numbers, so both streams stay in step only while the list takes
    // exactly one per draw. Range leaves out its upper bound: 0 to 2 here, matching "i0" to "i2".
    engine::RandomStream mirror(99);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(list.Next(), "i" + std::to_string(mirror.Range(0, 3)));

    WeightedList<std::string> empty(engine::RandomStream(1));
    // With nothing to draw, the result is the default value of the item type: an empty string, or
    // 0 for int.
    EXPECT_EQ(empty.Next(), "");
    WeightedList<int> emptyInts(engine::RandomStream(1));
    EXPECT_EQ(emptyInts.Next(), 0);
}

TEST(WeightedListDraws, HugeWeightsDoNotOverflowTheScaledValues) {
    // Both the total of 3000000001 and the scaled value 2000000000 x 3 are beyond 32 bits, so the
    // tables have to hold 64-bit numbers.
    auto list = Make({2000000000, 1000000000, 1});
    auto mass = EncodedMass(list);
    EXPECT_EQ(list.TotalWeight(), 3000000001LL);
    // Weight 1 times three items: the tiny share must survive next to the huge ones.
    EXPECT_EQ(mass[2], 3);
    // No item has an empty name, so "" could only be the default value.
    for (int i = 0; i < 1000; ++i) EXPECT_NE(list.Next(), "") << "a draw fell outside the list";
}

TEST(WeightedListWeights, TreatmentPerMode) {
    using Op = void (*)(WeightedList<std::string>&);
    // One operation applied to the weights {3, 8}, with the outcome for each of the two error
    // modes.
    struct Case {
        const char* name;
        Op op;
        std::vector<int> oneMode;           // weights after op in SetWeightToOne mode
        const char* throwMessage;           // message in ThrowExceptionOnAdd mode ("" = no throw)
        std::vector<int> throwModeWeights;  // weights after op in that mode
    };
    // Messages are compared exactly: SetWeightOfAll's ends with a full stop and the shorter one of
    // the other calls does not. Subtracting 5 shows the two modes best: 3 - 5 = -2 becomes 1 and 8
    // - 5 stays 3 in one mode, while the other refuses the whole call.
    const std::vector<Case> cases = {
        {"Add 0", [](auto& l) { l.Add("x", 0); }, {3, 8, 1}, "Weight cannot be non-positive", {3, 8}},
        {"Add -4", [](auto& l) { l.Add("x", -4); }, {3, 8, 1}, "Weight cannot be non-positive", {3, 8}},
        {"Insert 0",
         [](auto& l) { l.Insert(1, "x", 0); },
         {3, 1, 8},
         "Weight cannot be non-positive",
         {3, 8}},
        {"SetWeightAtIndex 0",
         [](auto& l) { l.SetWeightAtIndex(1, 0); },
         {3, 1},
         "Weight cannot be non-positive",
         {3, 8}},
        {"SetWeight -1",
         [](auto& l) { l.SetWeight("i0", -1); },
         {1, 8},
         "Weight cannot be non-positive",
         {3, 8}},
        {"SetWeightOfAll 0",
         [](auto& l) { l.SetWeightOfAll(0); },
         {1, 1},
         "Weight cannot be non-positive.",
         {3, 8}},
        {"SetWeightOfAll 4", [](auto& l) { l.SetWeightOfAll(4); }, {4, 4}, "", {4, 4}},
        {"SubtractWeightFromAll 5",
         [](auto& l) { l.SubtractWeightFromAll(5); },
         {1, 3},
         "Subtracting 5 from all items would set weight to non-positive for at least one element.",
         {3, 8}},
        {"SubtractWeightFromAll 2", [](auto& l) { l.SubtractWeightFromAll(2); }, {1, 6}, "", {1, 6}},
        {"AddWeightToAll 2", [](auto& l) { l.AddWeightToAll(2); }, {5, 10}, "", {5, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is not set here, so this half also fixes SetWeightToOne as the mode a new list
        // starts with.
        auto one = Make({3, 8});
        c.op(one);
        EXPECT_EQ(Weights(one), c.oneMode);
        auto mass = EncodedMass(one);
        // The tables must follow each change of a weight. Looking at the weights alone would miss
        // tables left over from before the operation.
        for (int i = 0; i < one.Count(); ++i) EXPECT_EQ(mass[i], std::int64_t(Weights(one)[i]) * one.Count());

        auto strict = Make({3, 8});
        strict.BadWeightErrorHandling = WeightErrorHandlingType::ThrowExceptionOnAdd;
        // An empty message marks a case that is valid in both modes, so the operation runs outside
        // the try block and an exception would fail the test.
        if (*c.throwMessage) {
            try {
                c.op(strict);
                ADD_FAILURE() << "no exception";
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), c.throwMessage);
            }
        } else {
            c.op(strict);
        }
        EXPECT_EQ(Weights(strict), c.throwModeWeights);
        // The total is stored apart from the weights, so it is compared with a fresh sum, also
        // after a refused call.
        EXPECT_EQ(strict.TotalWeight(), [&] {
            long long t = 0;
            for (int w : c.throwModeWeights) t += w;
            return t;
        }());
    }
}

TEST(WeightedListWeights, AddingToAllIsAllOrNothingIn64Bits) {
    constexpr int kMax = std::numeric_limits<int>::max();
    using Op = void (*)(WeightedList<std::string>&);
    // Overflow is expected as std::overflow_error and NonPositive as std::invalid_argument.
    enum class Fails { No, Overflow, NonPositive };
    struct Case {
        const char* name;
        std::vector<int> weights;
        Op op;
        // The modes differ only for results below 1. A result above the int range fails in both,
        // as there is no replacement weight for it.
        Fails oneMode, throwMode;
        std::vector<int> after;  // when it does not fail
    };
    // In the first case 1 + 1 would fit and kMax + 1 would not, so it shows that the first item is
    // not changed before the second is checked. Subtracting the lowest int means adding
    // 2147483648, which an int cannot hold, so the sign cannot simply be flipped in 32 bits.
    const std::vector<Case> cases = {
        {"one past the top",
         {1, kMax},
         [](auto& l) { l.AddWeightToAll(1); },
         Fails::Overflow,
         Fails::Overflow,
         {}},
        {"the top twice",
         {kMax, kMax},
         [](auto& l) { l.AddWeightToAll(kMax); },
         Fails::Overflow,
         Fails::Overflow,
         {}},
        {"subtracting the lowest int",
         {1, 2},
         [](auto& l) { l.SubtractWeightFromAll(std::numeric_limits<int>::min()); },
         Fails::Overflow,
         Fails::Overflow,
         {}},
        {"up to the top",
         {1, 2},
         [](auto& l) { l.AddWeightToAll(kMax - 2); },
         Fails::No,
         Fails::No,
         {kMax - 1, kMax}},
        {"subtracting the top",
         {5, 7},
         [](auto& l) { l.SubtractWeightFromAll(kMax); },
         Fails::No,
         Fails::NonPositive,
         {1, 1}},
    };
    for (const auto& c : cases) {
        for (auto mode :
             {WeightErrorHandlingType::SetWeightToOne, WeightErrorHandlingType::ThrowExceptionOnAdd}) {
            const bool strict = mode == WeightErrorHandlingType::ThrowExceptionOnAdd;
            SCOPED_TRACE(std::string(c.name) + (strict ? " (throw mode)" : " (one mode)"));
            auto list = Make(c.weights);
            list.BadWeightErrorHandling = mode;
            const Fails fails = strict ? c.throwMode : c.oneMode;
            if (fails == Fails::Overflow)
                EXPECT_THROW(c.op(list), std::overflow_error);
            else if (fails == Fails::NonPositive)
                EXPECT_THROW(c.op(list), std::invalid_argument);
            else
                EXPECT_NO_THROW(c.op(list));
            // After a failure the original weights are the expected ones, and total and tables are
            // measured against them too.
            const std::vector<int>& expected = fails == Fails::No ? c.after : c.weights;
            EXPECT_EQ(Weights(list), expected) << "a failed call changes no weight";
            // Needs 64 bits: {kMax, kMax} alone adds up to 4294967294.
            std::int64_t total = 0;
            for (int w : expected) total += w;
            EXPECT_EQ(list.TotalWeight(), total);
            const auto mass = EncodedMass(list);
            for (int i = 0; i < list.Count(); ++i)
                EXPECT_EQ(mass[i], std::int64_t(expected[i]) * list.Count())
                    << "the tables match the weights";
        }
    }
}

TEST(WeightedListWeights, ThrowingBulkAddChangesNothing) {
    auto list = Make({2, 5});
    list.BadWeightErrorHandling = WeightErrorHandlingType::ThrowExceptionOnAdd;
    // The bad weight sits in the middle, so an add that goes item by item would leave "a" behind
    // before it throws.
    std::vector<WeightedListItem<std::string>> batch = {{"a", 4}, {"b", 0}, {"c", 1}};
    EXPECT_THROW(list.Add(batch), std::invalid_argument);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(Weights(list), (std::vector<int>{2, 5}));
    EXPECT_EQ(list.Probabilities().size(), 2u);
    EXPECT_EQ(list.Alias().size(), 2u);
    // Draws again after the failed add, to show that the list still works and yields none of the
    // refused items.
    for (int i = 0; i < 200; ++i) {
        auto s = list.Next();
        EXPECT_TRUE(s == "i0" || s == "i1") << s;
    }

    // With the one bad weight replaced the same batch is accepted and goes to the end in its own
    // order.
    batch[1]._weight = 3;
    list.Add(batch);
    EXPECT_EQ(Weights(list), (std::vector<int>{2, 5, 4, 3, 1}));
    EXPECT_EQ(list.Probabilities().size(), 5u);
}

TEST(WeightedListWeights, BulkConstructorKeepsZeroAndStoresNegativeAsZero) {
    // The constructor treats weights differently from Add: 0 stays 0 and -3 becomes 0, where Add
    // in the same mode would store 1. Such items keep their place in the list but are not drawn.
    auto list = Make({0, 4, -3});
    EXPECT_EQ(Weights(list), (std::vector<int>{0, 4, 0}));
    EXPECT_EQ(list.MinWeight(), 0);
    for (int i = 0; i < 500; ++i) EXPECT_EQ(list.Next(), "i1");
}

TEST(WeightedListWeights, PositionsOutsideTheListThrow) {
    auto list = Make({1, 2});
    // Positions run from 0 to 1, so 2 is the first one that RemoveAt refuses, while Insert is
    // tried with 3.
    EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
    EXPECT_THROW(list.Remove("missing"), std::out_of_range);
    EXPECT_THROW(list.SetWeight("missing", 3), std::out_of_range);
    EXPECT_THROW(list.GetWeightOf("missing"), std::out_of_range);
    EXPECT_THROW(list.Insert(3, "x", 1), std::out_of_range);
    // Only the search reports a missing item by its result. The calls that need the item throw.
    EXPECT_EQ(list.IndexOf("missing"), -1);
    EXPECT_EQ(Weights(list), (std::vector<int>{1, 2}));
}

TEST(WeightedListText, ToStringFormat) {
    WeightedList<std::string> l(engine::RandomStream(1));
    l.Add("a", 1);
    l.Add("b", 3);
    EXPECT_EQ(l.ToString(), "WeightedList<String>: TotalWeight:4, Min:1, Max:3, Count:2, {a:1, b:3}");
    // An empty list reports 0 for minimum and maximum, not what was left from before the clear.
    l.Clear();
    EXPECT_EQ(l.ToString(), "WeightedList<String>: TotalWeight:0, Min:0, Max:0, Count:0, {}");
    // The type in the text is String or Int32, not the C++ name, and items are printed without
    // quotes.
    WeightedList<int> ints(engine::RandomStream(1));
    ints.Add(42, 2);
    EXPECT_EQ(ints.ToString(), "WeightedList<Int32>: TotalWeight:2, Min:2, Max:2, Count:1, {42:2}");
}
