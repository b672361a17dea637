/*
 * Drives SharedLibrary over a library that loads and a name that does not, checking which open
 * succeeds, what Error holds and what Bind leaves in the caller's function pointer. An open tries
 * its names in order; Bind then depends on that open, and the reason for a failure of either is
 * read back from Error.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/SharedLibrary.h"

using engine::SharedLibrary;

namespace {

// The C maths library is on every machine the game builds on; the other name is on none.
constexpr const char* kMissing = "libmakeover-no-such-library.so.0";
constexpr const char* kPresent = "libm.so.6";

TEST(SharedLibrary, OpensTheFirstNameThatLoadsAndSaysWhyWhenNoneDoes) {
    struct Case {
        const char* what;
        // The array behind each list lives as long as cases, since the braces initialise the
        // aggregate in place; a Case copied out of here would still point at it.
        std::initializer_list<const char*> names;
        bool ok;
        std::string errorNames;  // a text the error holds ("" = no error)
    };
    const Case cases[] = {
        {"a missing library", {kMissing}, false, kMissing},
        {"a missing name, then one present", {kMissing, kPresent}, true, ""},
        {"a present name first", {kPresent, kMissing}, true, ""},
        {"no name at all", {}, false, "no library named"},
    };
    for (const Case& c : cases) {
        SharedLibrary lib(c.names);
        EXPECT_EQ(lib.Ok(), c.ok) << c.what;
        if (c.errorNames.empty())
            EXPECT_EQ(lib.Error(), "") << c.what;
        else
            EXPECT_NE(lib.Error().find(c.errorNames), std::string::npos) << c.what << ": " << lib.Error();
    }
}

TEST(SharedLibrary, BindsPresentFunctionsAndNamesAMissingOne) {
    SharedLibrary lib({kPresent});
    ASSERT_TRUE(lib.Ok()) << lib.Error();
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(lib.Bind(cosine, "cos"));
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);

    // Starts as a real function, so the null check below can only pass if Bind wrote to the
    // pointer.
    void (*missing)() = +[] {};  // a failed bind sets it to null
    EXPECT_FALSE(lib.Bind(missing, "makeover_no_such_function"));
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(lib.Error().find("makeover_no_such_function"), std::string::npos) << lib.Error();
}

TEST(SharedLibrary, ALibraryThatDidNotOpenBindsNothing) {
    SharedLibrary lib({kMissing});
    double (*cosine)(double) = nullptr;
    EXPECT_FALSE(lib.Bind(cosine, "cos"));
    EXPECT_EQ(cosine, nullptr);
    EXPECT_NE(lib.Error().find(kMissing), std::string::npos) << "the open's reason is kept: " << lib.Error();
}

}  // namespace
