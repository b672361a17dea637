// The read-only dictionary view, the JSON list form of a string dictionary and the lookups.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "game/framework/collections/DictionaryExtension.h"
#include "game/framework/collections/DictionaryWrapper.h"
#include "game/framework/collections/ReadOnlyDictionary.h"

using Framework::DictionaryExtension;
using Framework::NotSupportedException;
using Framework::ReadOnlyDictionary;

TEST(ReadOnlyDictionaryTest, EveryWriteThrowsAndLeavesTheDataUnchanged) {
    std::map<std::string, int> data{{"a", 1}, {"b", 2}};
    ReadOnlyDictionary<std::string, int> view(data);
    // Each way to write, with the name that a failure prints. The values would all change the map
    // if they got through: "c" is new, "a" exists, and the pair to remove matches key and value.
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"Add(key, value)", [&] { view.Add("c", 3); }},
        {"Add(pair)",
         [&] {
             view.Add(std::pair<std::string, int>{"c", 3});
         }},
        {"indexer write", [&] { view.Set("a", 9); }},
        {"Remove(key)", [&] { view.Remove("a"); }},
        {"Remove(pair)",
         [&] {
             view.Remove(std::pair<std::string, int>{"a", 1});
         }},
        {"Clear", [&] { view.Clear(); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        // A plain try block instead of EXPECT_THROW, because the message is checked too.
        try {
            write();
            ADD_FAILURE() << "no exception";
        } catch (const NotSupportedException& e) {
            EXPECT_STREQ(e.what(), "This dictionary is read-only");
        }
        // Checked after each write, so a change is reported under the write that made it. The
        // outer parentheses keep the commas of the braces from splitting the macro's arguments.
        EXPECT_EQ(data, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    }
    EXPECT_TRUE(view.IsReadOnly());
}

TEST(ReadOnlyDictionaryTest, ReadsForwardToTheLiveDictionary) {
    std::map<std::string, int> data{{"a", 1}};
    ReadOnlyDictionary<std::string, int> view(data);
    data["z"] = 26;  // added after the view was made
    EXPECT_EQ(view.Count(), 2);
    EXPECT_TRUE(view.ContainsKey("z"));
    EXPECT_EQ(view["z"], 26);
    int v = -1;
    EXPECT_TRUE(view.TryGetValue("a", v));
    EXPECT_EQ(v, 1);
    // A miss also resets the output: v held 1 from the hit before and is now 0.
    EXPECT_FALSE(view.TryGetValue("q", v));
    EXPECT_EQ(v, 0);
    // Unlike std::map's own operator[], a read of an absent key throws and inserts nothing.
    EXPECT_THROW(view["q"], std::out_of_range);
    EXPECT_TRUE(view.Contains({"z", 26}));
    EXPECT_FALSE(view.Contains({"z", 25}));
    // Keys and values come in the sorted order of the std::map, so equal positions belong
    // together.
    EXPECT_EQ(view.Keys(), (std::vector<std::string>{"a", "z"}));
    EXPECT_EQ(view.Values(), (std::vector<int>{1, 26}));

    // Three places with offset 1 leave exactly two for the two entries. Offset 2 leaves one, and
    // the copy is refused.
    std::vector<std::pair<std::string, int>> out(3);
    view.CopyTo(out, 1);
    EXPECT_EQ(out[1], (std::pair<std::string, int>{"a", 1}));
    EXPECT_EQ(out[2], (std::pair<std::string, int>{"z", 26}));
    EXPECT_THROW(view.CopyTo(out, 2), std::invalid_argument);
}

TEST(DictionaryExtensionTest, LookupsByValueInEnumerationOrder) {
    // Written out of order on purpose: the map enumerates a, b, c, d, so the first key with value
    // 7 is "a" and not "d".
    std::map<std::string, int> data{{"d", 7}, {"a", 7}, {"b", 1}, {"c", 7}};
    EXPECT_EQ(DictionaryExtension::GetKeysByValue(data, 7), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_TRUE(DictionaryExtension::GetKeysByValue(data, 5).empty());
    std::string key = "junk";
    EXPECT_TRUE(DictionaryExtension::TryGetKeyByValue(data, 7, key));
    EXPECT_EQ(key, "a");
    // On a miss the key is emptied, not left at the "a" of the call before.
    EXPECT_FALSE(DictionaryExtension::TryGetKeyByValue(data, 5, key));
    EXPECT_EQ(key, "");
    std::map<std::string, int> empty;
    EXPECT_TRUE(DictionaryExtension::IsNullOrEmpty(&empty));
    // Needs the full pointer type, as a bare nullptr would give the template nothing to deduce
    // from.
    const std::map<std::string, int>* absent = nullptr;
    EXPECT_TRUE(DictionaryExtension::IsNullOrEmpty(absent));
    EXPECT_FALSE(DictionaryExtension::IsNullOrEmpty(&data));
}

TEST(DictionaryWrapperTest, WritesEntriesAsJsonInOrder) {
    std::map<std::string, std::string> data{{"lang", "en"}, {"quote", "say \"hi\""}};
    Framework::DictionaryWrapper w(data);
    ASSERT_EQ(w.Items.size(), 2u);
    // The quotes inside the value must come out escaped, or the text would not be valid JSON.
    EXPECT_EQ(w.ToJson(), R"({"Items":[{"Key":"lang","Value":"en"},{"Key":"quote","Value":"say \"hi\""}]})");
}
