#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace json = eng::json;

namespace {

TEST(Json, RemoteConfigurationRecord) {
    struct Case {
        const char* text;
        bool adActive;
    };
    // An absent or mistyped member keeps the record's default (true); unknown members are ignored.
    const Case cases[] = {
        {R"({"AdActive":false})", false},
        {R"({"AdActive":true})", true},
        {"{}", true},
        {R"( {"Other":1, "AdActive":false, "x":[1,2]} )", false},
        {R"({"AdActive":"false"})", true},
        {R"({"AdActive":0})", true},
        {"[false]", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = json::parse(c.text);
        ASSERT_TRUE(parsed) << parsed.error;
        EXPECT_TRUE(parsed.error.empty());
        EXPECT_EQ(json::getBool(parsed.value, "AdActive", true), c.adActive);
    }
}

TEST(Json, MalformedTextIsReportedNotThrown) {
    for (const char* bad : {"", "{", R"({"AdActive":tru})", R"({"AdActive":true} x)", "not json", "{'a':1}"}) {
        SCOPED_TRACE(bad);
        json::Result parsed;
        ASSERT_NO_THROW(parsed = json::parse(bad));
        EXPECT_FALSE(parsed);
        EXPECT_FALSE(parsed.error.empty());
        EXPECT_TRUE(parsed.value.is_null());
    }
}

TEST(Json, MemberReadersCheckTypes) {
    const auto v = json::parse(R"({"i":3,"neg":-4,"big":3000000000,"f":1.5,"s":"text","b":true})").value;
    EXPECT_EQ(json::getInt(v, "i", 0), 3);
    EXPECT_EQ(json::getInt(v, "neg", 0), -4);
    EXPECT_EQ(json::getInt(v, "big", 7), 7);  // does not fit an int
    EXPECT_EQ(json::getInt(v, "f", 7), 7);
    EXPECT_EQ(json::getInt(v, "missing", 7), 7);
    EXPECT_EQ(json::getFloat(v, "f", 0.0f), 1.5f);
    EXPECT_EQ(json::getFloat(v, "i", 0.0f), 3.0f);
    EXPECT_EQ(json::getFloat(v, "s", 2.0f), 2.0f);
    EXPECT_EQ(json::getString(v, "s", ""), "text");
    EXPECT_EQ(json::getString(v, "b", "dflt"), "dflt");
    EXPECT_EQ(json::getBool(v, "s", false), false);
    EXPECT_EQ(json::getInt(json::Value(5), "i", 9), 9);  // not an object
}

TEST(Json, DumpWritesCompactTextThatParsesBack) {
    const json::Value record = {{"AdActive", true}};
    EXPECT_EQ(json::dump(record), R"({"AdActive":true})");
    EXPECT_EQ(json::parse(json::dumpPretty(record)).value, record);
    // Bytes that are not UTF-8 must not make writing fail.
    EXPECT_NO_THROW(json::dump(json::Value(std::string("a\xff"))));
}

}  // namespace
