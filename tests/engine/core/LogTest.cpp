/*
 * Checks that text from outside is escaped and shortened before it goes into a log line.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Log, QuotedOutsideTextCanNeitherForgeALineNorGrowOne) {
    EXPECT_EQ(eng::log::quoted("GroceryValue 7"), "\"GroceryValue 7\"");
    // The expected text is a raw literal, so its backslashes are real characters: control and
    // non-ASCII bytes come out as escapes.
    EXPECT_EQ(eng::log::quoted("a\nb\r\t\"\\\x01\xc3\xa4"), R"("a\nb\r\t\"\\\x01\xc3\xa4")");
    const std::string huge(20'000'000, 'x');
    const std::string line = eng::log::quoted(huge);
    EXPECT_LT(line.size(), 100u);
    EXPECT_NE(line.find("(20000000 bytes)"), std::string::npos) << line;
    // The limit of 4 counts input bytes, not the 8 characters they become, and the suffix gives
    // the full length.
    EXPECT_EQ(eng::log::quoted(std::string(10, '\n'), 4), R"("\n\n\n\n"... (10 bytes))");
}

}  // namespace
