/*
 * Follows one notice from raise() to dismiss(), with a log sink that collects the messages.
 */
#include "app/SaveDamageNotice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

TEST(SaveDamageNotice, ShownOnlyForAKeptCopyLoggedAndClosedOnce) {
    std::vector<std::string> logged;
    auto previous = eng::log::setSink([&](eng::LogLevel, std::string_view text) { logged.emplace_back(text); });
    host::SaveDamageNotice notice;
    // An empty path means no copy was kept: nothing is shown or logged, so the single entry
    // counted below belongs to the second raise.
    notice.raise({});
    EXPECT_FALSE(notice.shown());
    EXPECT_FALSE(notice.dismiss()) << "a click with no notice goes on to the game";

    notice.raise("/data/prefs.json.broken-20270101-120000");
    EXPECT_TRUE(notice.shown());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0],
              "Your saved game could not be read completely. A copy was kept as /data/prefs.json.broken-20270101-120000");
    // True tells the caller that the click was used up by closing the notice.
    EXPECT_TRUE(notice.dismiss());
    EXPECT_FALSE(notice.shown());
    EXPECT_FALSE(notice.dismiss());
    eng::log::setSink(std::move(previous));
}

}  // namespace
