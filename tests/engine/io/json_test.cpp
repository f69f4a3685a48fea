/*
 * Tests reading and writing JSON text. Parsing returns a Result whose error begins with the given
 * source name, then the line and column of the fault, and reading a file uses its path as that
 * name. Dumping keeps the order in which keys were added and copes with text that is not valid
 * UTF-8. Limits on depth and size turn extreme input into ordinary errors.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace eng {
namespace {

TEST(Json, ParseErrorsGiveLineAndColumnOfTheFault) {
  struct Case {
    std::string text;
    std::string prefix;  // the message starts with this
  };
  // Lines and columns start at 1, and "\r\n" ends one line, not two. In the third text the "}" is
  // the 11th character but the 14th byte. Text that stops early is reported one past its end, so
  // seven characters give column 8.
  const Case cases[] = {
      {"{\n  \"a\": 1,\n  \"b\" 2\n}", "save.json: line 3, column 7: syntax error while parsing object"},
      {"[1, 2,]", "save.json: line 1, column 7: syntax error while parsing value"},
      // Columns count characters, not bytes: "é" and "城" are one each; the
      // literal breaks at "}".
      {"{\"é城\": tru}", "save.json: line 1, column 11: syntax error while parsing value"},
      {"\r\n\r\n  x", "save.json: line 3, column 3: syntax error while parsing value"},
      {"{\"a\": 1", "save.json: line 1, column 8: syntax error while parsing object"},
      {"", "save.json: line 1, column 1: syntax error while parsing value - unexpected end of input"},
      {"{} {}", "save.json: line 1, column 4: syntax error while parsing value - unexpected '{'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Result<Json> parsed = ParseJson(c.text, "save.json");
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.Kind(), ErrorKind::Invalid);
    EXPECT_EQ(parsed.Error().substr(0, c.prefix.size()), c.prefix) << parsed.Error();
    // The parser's own exception tag must not reach the message.
    EXPECT_EQ(parsed.Error().find("json.exception"), std::string::npos) << parsed.Error();
  }
}

TEST(Json, DumpsKeepKeyOrderAndExactLayout) {
  const Result<Json> parsed =
      ParseJson("{ \"Value\": \"10\",\n \"TotalValue\" : \"10\", \"A\": [1, 2.5, true, null] }", "test");
  ASSERT_TRUE(parsed) << parsed.Error();
  EXPECT_EQ(DumpCompact(parsed.Value()), R"({"Value":"10","TotalValue":"10","A":[1,2.5,true,null]})");

  Json built;
  // Zeta goes in before Alpha, so sorted keys would show at once.
  built["Zeta"] = 1;
  built["Alpha"] = "城";
  EXPECT_EQ(DumpCompact(built), "{\"Zeta\":1,\"Alpha\":\"城\"}");
  EXPECT_EQ(DumpPretty(built), "{\n  \"Zeta\": 1,\n  \"Alpha\": \"城\"\n}\n");
  EXPECT_EQ(ParseJson(DumpPretty(built), "round trip").Value(), built);
}

TEST(Json, DumpingBadUtf8NeverThrows) {
  // The byte ff can't occur in UTF-8; the dump puts U+FFFD in its place, the bytes ef bf bd.
  const Json bad = {{"Name", std::string("ok\xff")}};
  EXPECT_EQ(DumpCompact(bad), "{\"Name\":\"ok\xef\xbf\xbd\"}");
}

TEST(Json, ReadJsonFileNamesThePath) {
  test::TempFolder folder;
  ASSERT_TRUE(WriteTextFileAtomic(folder / "level.json", "{\"Rows\": 5}"));
  const Result<Json> level = ReadJsonFile(folder / "level.json");
  ASSERT_TRUE(level) << level.Error();
  EXPECT_EQ(level.Value()["Rows"], 5);

  ASSERT_TRUE(WriteTextFileAtomic(folder / "broken.json", "{\"Rows\": }"));
  const Result<Json> broken = ReadJsonFile(folder / "broken.json");
  ASSERT_FALSE(broken);
  // Searching backwards from position 0 can only match at the start, so this checks the beginning
  // of the message.
  EXPECT_EQ(broken.Error().rfind((folder / "broken.json").string() + ": line 1, column 10: ", 0), 0u)
      << broken.Error();

  const Result<Json> missing = ReadJsonFile(folder / "missing.json");
  EXPECT_TRUE(missing.IsNotFound()) << missing.Error();
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

TEST(Json, DeepNestingAndHugeTextsAreRefusedWithAClearError) {
  const std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  EXPECT_TRUE(ParseJson(deepest, "ok.json"));
  // The brace is level 1 and the first bracket, at column 6, is level 2. With a limit of 3, the
  // third bracket would be the first too deep, at column 6 + 3 - 1 = 8.
  const Result<Json> deep = ParseJson("{\"a\":" + std::string(100000, '['), "save.json");
  ASSERT_FALSE(deep);
  EXPECT_EQ(deep.Error(), "save.json: line 1, column " + std::to_string(6 + kMaxJsonDepth - 1) +
                              ": nested deeper than " + std::to_string(kMaxJsonDepth));
  // Brackets inside texts are no nesting.
  EXPECT_TRUE(ParseJson("[\"" + std::string(1000, '[') + "\\\"\"]", "text.json"));
  // One byte over the limit is refused for its size, before the blanks could give a syntax error.
  const Result<Json> huge = ParseJson(std::string(kMaxJsonBytes + 1, ' '), "big.json");
  ASSERT_FALSE(huge);
  EXPECT_EQ(huge.Error(), "big.json: larger than 64 MB; not read");
}

}  // namespace
}  // namespace eng
