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

std::string nested(int depth, const char* inner = "1") {
    return std::string(size_t(depth), '[') + inner + std::string(size_t(depth), ']');
}

// Deep nesting is an ordinary parse error in strict reading, and stays within its entry in tolerant
// reading; 100 000 levels neither crash nor get through.
TEST(Json, NestingIsBounded) {
    EXPECT_TRUE(json::parse(nested(json::kMaxDepth)));
    for (int depth : {json::kMaxDepth + 1, 100000}) {
        SCOPED_TRACE(depth);
        const auto strict = json::parse(R"({"all_Game_data":)" + nested(depth) + "}");
        EXPECT_FALSE(strict);
        EXPECT_NE(strict.error.find("nested deeper"), std::string::npos) << strict.error;

        const auto tolerant = json::parseTolerant(R"({"a":1,"b":)" + nested(depth) + "}");
        ASSERT_TRUE(tolerant) << tolerant.error;
        EXPECT_EQ(tolerant.value["a"], 1);
        EXPECT_TRUE(tolerant.value["b"].is_array());
        EXPECT_LT(json::dump(tolerant.value).size(), 200u);
    }
}

TEST(Json, TolerantReadingNullsOnlyTheUnrepresentableLiterals) {
    struct Case {
        const char* text;
        const char* expected;  // compact text of the tolerant result; nullptr: strict parse agrees
    };
    const Case cases[] = {
        {R"({"a":1e400,"b":2})", R"({"a":null,"b":2})"},
        {R"({"a":-1e400,"b":[NaN,Infinity,-Infinity,nan,inf]})", R"({"a":null,"b":[null,null,null,null,null]})"},
        {R"({"a":"1e400 NaN","b":"q\"1e400"})", nullptr},  // strings are never touched
        {R"({"a":1e308,"b":-0,"c":0.5e-3,"d":true,"e":null,"f":false})", nullptr},
        {R"([123456789012345678901234567890, 1E+2])", nullptr},
        {R"({"a":01})", R"({"a":null})"},
        // Too small for a double reads as zero, as the strict parser reads it; too large does not.
        {R"([2.5e-07493551616, 0.0001e-400, -1e-400])", nullptr},
        {R"([100e-5000000000000000000000, 1000000e-3])", nullptr},
        {R"([0.001e403])", R"([null])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto tolerant = json::parseTolerant(c.text);
        ASSERT_TRUE(tolerant) << tolerant.error;
        if (c.expected) {
            EXPECT_FALSE(json::parse(c.text));
            EXPECT_EQ(json::dump(tolerant.value), c.expected);
        } else {
            const auto strict = json::parse(c.text);
            ASSERT_TRUE(strict) << strict.error;
            EXPECT_EQ(tolerant.value, strict.value);
        }
    }
    EXPECT_FALSE(json::parseTolerant(R"({"a":1,})"));  // the grammar is still checked
}

}  // namespace
