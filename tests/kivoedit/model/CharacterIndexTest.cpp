#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "keyformat/Text.h"
#include "kivoedit/model/CharacterIndex.h"
#include "kivoedit/model/IndexFromStateNames.h"
#include "kivoedit/model/IndexRangeText.h"
#include "tests/support/TestKeys.h"

namespace {

using kivoedit::CharacterIndex;
using kivoedit::IndexButton;
using Ranges = std::vector<std::pair<int, int>>;  // 1-based, as the file writes them

Ranges Of(const IndexButton& button) {
    Ranges out;
    for (const keyformat::IndexRange& r : button.ranges) out.emplace_back(r.first + 1, r.last + 1);
    return out;
}

std::vector<keyformat::IndexRange> From(const Ranges& ranges) {
    std::vector<keyformat::IndexRange> out;
    for (auto [first, last] : ranges) out.push_back({first - 1, last - 1});
    return out;
}

CharacterIndex ReadOrFail(const std::string& bytes, int states) {
    auto index = CharacterIndex::Read(bytes, states);
    if (!index) {
        ADD_FAILURE() << "index not read:\n" << bytes;
        return CharacterIndex();
    }
    return *index;
}

// One group, one button holding `ranges`, in a key of `states` states.
CharacterIndex OneButton(const Ranges& ranges, int states) {
    CharacterIndex index;
    index.SetStateCount(states);
    index.groups.push_back({});
    index.groups[0].caption = "Leaves";
    index.groups[0].buttons.push_back({});
    index.groups[0].buttons[0].text = "Shape";
    index.groups[0].buttons[0].ranges = From(ranges);
    return index;
}

const std::string kSampleIndex = testkeys::ReadFile(KIVO_SAMPLES_DIR "/TREES.IND");

TEST(CharacterIndexFile, UntouchedIndexIsWrittenBackByteForByte) {
    const struct {
        const char* name;
        std::string bytes;
        int states;
    } cases[] = {
        {"SampleKey", kSampleIndex, 135},
        {"LineFeedsOddSpacingAndNoFinalBreak",
         "2   20 3\nLeaves\n 2\n   Shape|LEAF\n-2  1 3   10 12 \nMargin\n5 5\nBark\n0", 20},
        {"CarriageReturnsOnlyAndTrailingNotes", "1 20 2\rG\r1\rB\r0 0\rnotes after the index\r",
         20},
        {"RangeBeyondTheStatesWhileTheirCountStays", "1 20 2\r\nG\r\n1\r\nB\r\n10 40\r\n", 20},
        {"ReversedRangeListsNothing", "1 20 2\nG\n1\nB\n7 3\n", 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadOrFail(c.bytes, c.states).Bytes(), c.bytes);
    }
    ASSERT_GT(kSampleIndex.size(), 100u);
}

TEST(CharacterIndexFile, ChangedLinesAreWrittenAnewAndTheOthersKeepTheirBytes) {
    CharacterIndex index = ReadOrFail(
        "2 20 2\r\nLeaves\r\n2\r\n  Shape|LEAF\r\n-2  1 3  10 12\r\nMargin\r\n5 "
        "5\r\nBark\r\n0\r\n",
        20);
    index.groups[0].buttons[1].text = "Edge";
    index.groups[0].buttons[0].picture = "LEAF2";
    index.groups[1].buttons.push_back({});
    index.groups[1].buttons[0].text = "Colour";
    index.groups[1].buttons[0].ranges = From({{4, 4}, {6, 9}});
    EXPECT_EQ(index.Bytes(),
              "2 20 2\r\nLeaves\r\n2\r\nShape|LEAF2\r\n-2  1 3  10 12\r\nEdge\r\n5 5\r\n"
              "Bark\r\n1\r\nColour\r\n-2 4 4 6 9\r\n");
    // What was written reads back as the same index.
    EXPECT_TRUE(ReadOrFail(index.Bytes(), 20) == index);
}

// The lines after the grammar are kept as bytes, not as lines: they follow the edited lines
// exactly as they were, however the lines before them changed.
TEST(CharacterIndexFile, TheLinesAfterTheIndexFollowTheEditedLinesByteForByte) {
    const std::string rest = "notes after the index\r\n\rmore\n\nno final break";
    const struct {
        const char* name;
        std::string file;
        std::function<void(CharacterIndex&)> edit;
        std::string written;
    } cases[] = {
        {"a button renamed", "1 20 2\nG\n1\nB\n1 2\n" + rest,
         [](CharacterIndex& i) { i.groups[0].buttons[0].text = "Edge"; },
         "1 20 2\nG\n1\nEdge\n1 2\n" + rest},
        {"a button added at the end", "1 20 2\nG\n1\nB\n1 2\r" + rest,
         [](CharacterIndex& i) {
             i.groups[0].buttons.push_back({});
             i.groups[0].buttons[1].text = "New";
             i.groups[0].buttons[1].ranges = From({{2, 3}});
         },
         "1 20 2\nG\n2\nB\n1 2\rNew\n2 3\n" + rest},
        {"the last line of the index changed", "1 20 2\r\nG\r\n1\r\nB\r\n1 2\r\n" + rest,
         [](CharacterIndex& i) {
             i.groups[0].buttons[0].ranges = From({{4, 4}});
         },
         "1 20 2\r\nG\r\n1\r\nB\r\n4 4\r\n" + rest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterIndex index = ReadOrFail(c.file, 20);
        EXPECT_EQ(index.Bytes(), c.file);
        c.edit(index);
        EXPECT_EQ(index.Bytes(), c.written);
    }
}

TEST(CharacterIndexFile, NewIndexWritesTheGrammarWithCarriageReturnLineFeeds) {
    CharacterIndex index = OneButton({}, 9);
    index.groups.push_back({});
    index.groups[1].caption = "Em\npty";
    index.groups[0].buttons[0].hasPicture = true;
    index.groups[0].buttons[0].picture = "SH|APE";
    index.groups[0].buttons.push_back({});
    index.groups[0].buttons[1].text = "  Tip";
    index.groups[0].buttons[1].ranges = From({{2, 2}});
    EXPECT_EQ(index.Bytes(),
              "2 22 2\r\nLeaves\r\n2\r\nShape|SH|APE\r\n0 0\r\nTip\r\n2 2\r\nEm pty\r\n0\r\n");
}

TEST(CharacterIndexFile, FilesTheEditorCouldNotWriteBackAreNotRead) {
    std::string tooMany = "1 20 2\nG\n202\n";
    for (int b = 0; b < 202; ++b) tooMany += "B\n1 1\n";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"GrammarFault", "1 20 2\nG\nx\n"},
        {"FileEndsInsideAButton", "1 20 2\nG\n1\nB\n"},
        {"SevenRanges", "1 20 2\nG\n1\nB\n-7 1 1 2 2 3 3 4 4 5 5 6 6 7 7\n"},
        {"Over201Buttons", tooMany},
        {"Empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> problems;
        EXPECT_FALSE(CharacterIndex::Read(c.bytes, 20, &problems));
        EXPECT_FALSE(problems.empty());
    }
}

TEST(CharacterIndexFile, RangeBeyondTheStatesIsCutWhenTheStatesChange) {
    std::vector<std::string> problems;
    auto index = CharacterIndex::Read("1 20 2\nG\n1\nB\n10 40\n", 20, &problems);
    ASSERT_TRUE(index);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(Of(index->groups[0].buttons[0]), (Ranges{{10, 20}}));
    // A new state at the end joins no button, so the old line can no longer be kept.
    index->InsertStates(20, 1);
    EXPECT_EQ(index->Bytes(), "1 20 2\nG\n1\nB\n10 20\n");
}

// The ranges follow the states: every case starts from one button in a key of 20 states.
TEST(CharacterIndexRemap, RangesKeepNamingTheSameStates) {
    auto reversed = [] {
        std::vector<int> order(20);
        std::iota(order.rbegin(), order.rend(), 0);
        return order;
    };
    auto moveTo = [](int from, int to) {  // one state moved, as a drag does (0-based)
        std::vector<int> order(20);
        std::iota(order.begin(), order.end(), 0);
        order.erase(order.begin() + from);
        order.insert(order.begin() + to, from);
        return order;
    };
    const struct {
        const char* name;
        Ranges before;
        std::function<void(CharacterIndex&)> change;
        Ranges after;
    } cases[] = {
        {"InsertBefore", {{11, 16}}, [](auto& i) { i.InsertStates(4, 2); }, {{13, 18}}},
        {"InsertInside", {{11, 16}}, [](auto& i) { i.InsertStates(12, 1); }, {{11, 12}, {14, 17}}},
        {"InsertAfter", {{11, 16}}, [](auto& i) { i.InsertStates(16, 3); }, {{11, 16}}},
        {"InsertAtTheFirstState", {{1, 3}}, [](auto& i) { i.InsertStates(0, 1); }, {{2, 4}}},
        {"DeleteTheFirstEnd", {{11, 16}}, [](auto& i) { i.RemoveStates({10}); }, {{11, 15}}},
        {"DeleteTheLastEnd", {{11, 16}}, [](auto& i) { i.RemoveStates({15}); }, {{11, 15}}},
        {"DeleteInside",
         {{11, 16}},
         [](auto& i) {
             i.RemoveStates({12, 13});
         },
         {{11, 14}}},
        {"DeleteBefore",
         {{11, 16}, {19, 19}},
         [](auto& i) { i.RemoveStates({0}); },
         {{10, 15}, {18, 18}}},
        {"DeleteEveryState",
         {{3, 4}, {8, 8}},
         [](auto& i) {
             i.RemoveStates({2, 3, 7});
         },
         {}},
        {"DeleteBetweenTwoRangesJoinsThem",
         {{1, 3}, {5, 6}},
         [](auto& i) { i.RemoveStates({3}); },
         {{1, 5}}},
        {"MoveOutOfARangeSplitsIt",
         {{11, 16}},
         [&](auto& i) { i.ReorderStates(moveTo(12, 0)); },
         {{1, 1}, {12, 16}}},
        {"MoveIntoTheMiddleOfARange",
         {{1, 3}},
         [&](auto& i) { i.ReorderStates(moveTo(9, 1)); },
         {{1, 1}, {3, 4}}},
        {"MoveWithinARangeKeepsIt",
         {{5, 9}},
         [&](auto& i) { i.ReorderStates(moveTo(4, 8)); },
         {{5, 9}}},
        {"MoveAStateOfAnotherButtonAcross",
         {{5, 9}},
         [&](auto& i) { i.ReorderStates(moveTo(0, 19)); },
         {{4, 8}}},
        {"ReverseEveryState",
         {{5, 9}, {20, 20}},
         [&](auto& i) { i.ReorderStates(reversed()); },
         {{1, 1}, {12, 16}}},
        {"AscendingRangesJoinWhereTheirStatesMeet",
         {{1, 3}, {4, 6}},
         [&](auto& i) { i.ReorderStates(moveTo(3, 19)); },
         {{1, 5}, {20, 20}}},
        {"RangesOutOfOrderKeepTheirOrder",
         {{11, 12}, {3, 4}},
         [](auto& i) { i.InsertStates(3, 1); },
         {{12, 13}, {3, 3}, {5, 5}}},
        {"OverlappingRangesKeepListingTheSharedStateTwice",
         {{2, 4}, {4, 5}},
         [](auto& i) { i.RemoveStates({0}); },
         {{1, 3}, {3, 4}}},
        {"UnmovedRangesStayAsWritten",
         {{4, 6}, {2, 2}},
         [](auto& i) { i.InsertStates(10, 2); },
         {{4, 6}, {2, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterIndex index = OneButton(c.before, 20);
        c.change(index);
        EXPECT_EQ(Of(index.groups[0].buttons[0]), c.after);
    }
}

// The states each button lists, each list sorted, with `position` applied to every state.
std::vector<std::vector<int>> ListedStates(const CharacterIndex& index,
                                           const std::vector<int>& position = {}) {
    std::vector<std::vector<int>> listed;
    for (const auto& group : index.groups) {
        for (const auto& button : group.buttons) {
            std::vector<int> states = button.States();
            if (!position.empty()) {
                for (int& s : states) s = position[static_cast<std::size_t>(s)];
            }
            std::sort(states.begin(), states.end());
            listed.push_back(std::move(states));
        }
    }
    return listed;
}

TEST(CharacterIndexRemap, MovedStatesAreListedByTheSameButtonsAndMovingBackListsThemAsBefore) {
    CharacterIndex index = ReadOrFail(kSampleIndex, 135);
    // Every third state goes to the end, in reverse order.
    std::vector<int> order;
    std::vector<int> moved;
    for (int s = 0; s < 135; ++s) (s % 3 == 1 ? moved : order).push_back(s);
    order.insert(order.end(), moved.rbegin(), moved.rend());
    std::vector<int> newPosition(135);
    for (int p = 0; p < 135; ++p)
        newPosition[static_cast<std::size_t>(order[static_cast<std::size_t>(p)])] = p;
    const auto before = ListedStates(index);
    ASSERT_EQ(before.size(), 24u);

    index.ReorderStates(order);
    EXPECT_EQ(ListedStates(index), ListedStates(ReadOrFail(kSampleIndex, 135), newPosition));
    EXPECT_TRUE(index.LimitProblems().empty());
    index.ReorderStates(newPosition);  // the inverse order
    EXPECT_EQ(ListedStates(index), before);
}

// KivoWin reads the index with keyformat's parser: every index the editor writes, after any
// run of state edits and a cut to the limits, must read there as the same buttons and ranges.
TEST(CharacterIndexFile, EveryIndexTheEditorWritesReadsTheSameInKivoWin) {
    std::mt19937 random(18);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int run = 0; run < 40; ++run) {
        SCOPED_TRACE(run);
        CharacterIndex index = ReadOrFail(kSampleIndex, 135);
        if (run % 4 == 0) {
            index.groups[0].caption = "Habit  ";
            index.groups[1].buttons[0].text = "Needles ";
            index.groups[1].buttons[0].picture = "NEEDLE2";
            index.groups.push_back({});
            index.groups.back().caption = "";
        }
        for (int step = 0; step < 6; ++step) {
            const int states = index.StateCount();
            switch (below(3)) {
                case 0:
                    index.InsertStates(below(states + 1), 1 + below(5));
                    break;
                case 1:
                    index.RemoveStates({below(states), below(states)});
                    break;
                default: {
                    std::vector<int> order(static_cast<std::size_t>(states));
                    std::iota(order.begin(), order.end(), 0);
                    std::shuffle(order.begin(), order.end(), random);
                    index.ReorderStates(order);
                }
            }
        }
        index.CutToLimits();
        const std::string bytes = index.Bytes();
        const keyformat::IndexDefinition read =
            keyformat::ParseIndex(keyformat::SplitLines(bytes), index.StateCount());
        EXPECT_TRUE(read.complete);
        EXPECT_TRUE(read.problems.empty()) << read.problems.front();
        ASSERT_EQ(read.groups.size(), index.groups.size());
        std::size_t entry = 0;
        for (const auto& group : index.groups) {
            for (const auto& button : group.buttons) {
                ASSERT_LT(entry, read.entries.size());
                const keyformat::IndexEntry& e = read.entries[entry++];
                EXPECT_EQ(e.buttonText, button.text);
                EXPECT_EQ(e.image, button.picture);
                EXPECT_TRUE(kivoedit::SameRanges(e.ranges, button.ranges)) << read.CaptionOf(e);
            }
        }
        EXPECT_EQ(entry, read.entries.size());
        EXPECT_TRUE(ReadOrFail(bytes, index.StateCount()) == index);
    }
}

TEST(CharacterIndexLimits, ButtonsOverTheLimitsAreNamedAndCanBeCut) {
    CharacterIndex index = OneButton({{1, 1}, {3, 3}, {5, 5}, {7, 7}, {9, 9}, {11, 14}}, 20);
    EXPECT_TRUE(index.LimitProblems().empty());
    index.InsertStates(12, 1);  // a seventh part
    auto problems = index.LimitProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].text,
              "\"Leaves:  Shape\" needs 7 ranges of states; a button can have at most 6.");
    EXPECT_EQ(problems[0].group, 0);
    EXPECT_EQ(problems[0].button, 0);

    index.groups.push_back({});
    index.groups[1].caption = "More";
    for (int b = 0; b < 201; ++b) {
        index.groups[1].buttons.push_back({});
        index.groups[1].buttons.back().text = "B" + std::to_string(b + 1);
    }
    problems = index.LimitProblems();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[1].text,
              "The index has 202 buttons; it can have at most 201. Beyond the limit: "
              "\"More:  B201\".");

    index.CutToLimits();
    EXPECT_TRUE(index.LimitProblems().empty());
    EXPECT_EQ(index.ButtonCount(), 201);
    EXPECT_EQ(Of(index.groups[0].buttons[0]),
              (Ranges{{1, 1}, {3, 3}, {5, 5}, {7, 7}, {9, 9}, {11, 12}}));
    EXPECT_EQ(index.groups[1].buttons.back().text, "B200");
}

TEST(CharacterIndexStates, StatesInNoButtonAndNewStatesJoinNone) {
    CharacterIndex index = OneButton({{2, 3}, {3, 5}}, 8);
    index.groups[0].buttons.push_back({});
    index.groups[0].buttons[1].ranges = From({{7, 7}});
    EXPECT_EQ(index.StatesInNoButton(), (std::vector<int>{0, 5, 7}));
    EXPECT_EQ(index.groups[0].buttons[0].States(), (std::vector<int>{1, 2, 2, 3, 4}));
    index.InsertStates(3, 1);
    EXPECT_EQ(index.StatesInNoButton(), (std::vector<int>{0, 3, 6, 8}));
}

TEST(IndexRangeText, TypedRangesAndWhatIsWrongWithThem) {
    const struct {
        const char* typed;
        std::optional<Ranges> ranges;
        const char* error;
    } cases[] = {
        {"12-18, 40", Ranges{{12, 18}, {40, 40}}, ""},
        {" 3 ,5-5,, 7 - 9 1", Ranges{{3, 3}, {5, 5}, {7, 9}, {1, 1}}, ""},
        {"", Ranges{}, ""},
        {"0", std::nullopt, "\"0\" is beyond the key's states: the states are numbered 1 to 40."},
        {"39-41", std::nullopt,
         "\"39-41\" is beyond the key's states: the states are numbered 1 to 40."},
        {"9-3", std::nullopt, "The range \"9-3\" ends before it begins."},
        {"4-", std::nullopt, "The range \"4-\" has no last state."},
        {"2, x3", std::nullopt, "\"x3\" is not a state number or a range such as 12-18."},
        {"99999999999", std::nullopt,
         "\"99999999999\" is not a state number or a range such as 12-18."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string error;
        auto ranges = kivoedit::ParseRangeText(c.typed, 40, &error);
        ASSERT_EQ(ranges.has_value(), c.ranges.has_value()) << error;
        if (ranges) {
            IndexButton button;
            button.ranges = *ranges;
            EXPECT_EQ(Of(button), *c.ranges);
        } else {
            EXPECT_EQ(error, c.error);
        }
    }
    EXPECT_EQ(kivoedit::RangeTextOf(From({{12, 18}, {40, 40}})), "12-18, 40");
    EXPECT_EQ(kivoedit::RangesOfStates({0, 1, 2, 5, 7, 8}).size(), 3u);
}

TEST(IndexFromStateNames, OneButtonPerFeatureGroupedAsChosen) {
    const std::vector<std::string> states = {
        "Leaf shape: ovate", "Leaf shape: lobed",  "Bark: smooth", "Leaf margin : toothed",
        "Evergreen",         "Leaf shape: needle", ": nothing",    "Bark: furrowed"};
    using Kind = kivoedit::StateNameGrouping::Kind;
    const struct {
        const char* name;
        kivoedit::StateNameGrouping grouping;
        std::vector<std::string> groups;
        std::vector<std::size_t> buttonsPerGroup;
    } cases[] = {
        {"OneGroup", {Kind::OneGroup, "Features", 20}, {"Features"}, {3}},
        {"ByFirstWord", {Kind::ByFirstWord, "", 20}, {"Leaf", "Bark"}, {2, 1}},
        {"ColumnsOfTwo", {Kind::Columns, "Features", 2}, {"Features", "Features"}, {2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterIndex index = kivoedit::IndexFromStateNames(states, c.grouping);
        ASSERT_EQ(index.groups.size(), c.groups.size());
        for (std::size_t g = 0; g < c.groups.size(); ++g) {
            EXPECT_EQ(index.groups[g].caption, c.groups[g]);
            EXPECT_EQ(index.groups[g].buttons.size(), c.buttonsPerGroup[g]);
        }
        EXPECT_EQ(index.StatesInNoButton(), (std::vector<int>{4, 6}));
    }
    CharacterIndex index = kivoedit::IndexFromStateNames(states, {});
    const auto& buttons = index.groups[0].buttons;
    EXPECT_EQ(buttons[0].text, "Leaf shape");
    EXPECT_EQ(Of(buttons[0]), (Ranges{{1, 2}, {6, 6}}));
    EXPECT_EQ(buttons[1].text, "Bark");
    EXPECT_EQ(Of(buttons[1]), (Ranges{{3, 3}, {8, 8}}));
    EXPECT_EQ(buttons[2].text, "Leaf margin");
}

}  // namespace
