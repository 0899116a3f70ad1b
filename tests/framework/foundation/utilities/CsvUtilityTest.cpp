/*
 * Checks CSV parsing at two levels: SplitLine on single lines, and ConvertCsVtoDataTable on files
 * that the fixture writes to a temporary folder. The first line of a file names the columns and
 * each later line becomes a row. Rows that are too long are trimmed, while rows that are too short
 * raise.
 */
#include "framework/foundation/utilities/CsvUtility.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Exceptions.h"
#include "tests/support/TempFolder.h"

namespace core {
namespace {

using Row = std::vector<std::string>;

class CsvUtilityTest : public ::testing::Test {
 protected:
  // Each call overwrites the same table.csv, so a test holds one table at a time. Binary mode
  // keeps the \r\n and \n endings as given, and the temporary stream closes at the end of its
  // statement, before the path is returned.
  std::filesystem::path FileWith(const std::string& text) {
    const auto path = folder / "table.csv";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  testsupport::TempFolder folder;
};

TEST_F(CsvUtilityTest, SplitsOnlyAtCommasOutsideQuotes) {
  const struct {
    const char* line;
    Row pieces;
  } cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {"", {""}},
      {"a,,", {"a", "", ""}},
      {R"(1,"Smith, John",x)", {"1", R"("Smith, John")", "x"}},
      {R"("a""b",c)", {R"("a""b")", "c"}},
      {R"(",",",")", {R"(",")", R"(",")"}},
  };
  // Quotes are kept in the pieces, doubled ones included, and an empty line gives one empty piece,
  // not none.
  for (const auto& c : cases) EXPECT_EQ(CsvUtility::SplitLine(c.line), c.pieces) << c.line;
}

TEST_F(CsvUtilityTest, ReadsATable) {
  const CsvTable table = CsvUtility::ConvertCsVtoDataTable(
      FileWith("\xEF\xBB\xBFid,name,note\r\n1,\"Smith, John\",ok\r\n2,Ann,x,extra,more\n3,,\n"));
  EXPECT_EQ(table.columns, (Row{"id", "name", "note"}));
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(table.rows[0], (Row{"1", "\"Smith, John\"", "ok"}));
  // This line has five pieces for three columns, so "extra" and "more" are dropped.
  EXPECT_EQ(table.rows[1], (Row{"2", "Ann", "x"}));
  EXPECT_EQ(table.rows[2], (Row{"3", "", ""}));
}

TEST_F(CsvUtilityTest, HeaderOnlyGivesNoRows) {
  const CsvTable table = CsvUtility::ConvertCsVtoDataTable(FileWith("a,b\n"));
  EXPECT_EQ(table.columns, (Row{"a", "b"}));
  EXPECT_TRUE(table.rows.empty());
}

TEST_F(CsvUtilityTest, BrokenFilesRaise) {
  EXPECT_THROW(CsvUtility::ConvertCsVtoDataTable(folder / "missing.csv"), platform::FileNotFoundException);
  EXPECT_THROW(CsvUtility::ConvertCsVtoDataTable(FileWith("")), platform::FormatException);
  EXPECT_THROW(CsvUtility::ConvertCsVtoDataTable(FileWith("a,b,a\n1,2,3\n")), platform::DuplicateKeyException);
  EXPECT_THROW(CsvUtility::ConvertCsVtoDataTable(FileWith("a,b\n1,2\n3\n")), platform::FormatException);
  // A blank line counts as a row with one empty piece, which is short of the two columns.
  EXPECT_THROW(CsvUtility::ConvertCsVtoDataTable(FileWith("a,b\n1,2\n\n")), platform::FormatException);
}

}  // namespace
}  // namespace core
