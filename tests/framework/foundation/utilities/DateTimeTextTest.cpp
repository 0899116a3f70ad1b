/*
 * Compares the two text forms of a DateTime with a table of expected strings. InvariantGeneral
 * puts the month first and uses slashes and colons, while FileStamp puts the year first and uses
 * dashes in the time as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/foundation/utilities/DateTimeText.h"

namespace core {
namespace {

TEST(DateTimeTextTest, FormsCalendarTextsOfTheWholeRange) {
  struct Case {
    DateTime dateTime;
    std::string general;
    std::string fileStamp;
  };
  const Case cases[] = {
      {DateTime(2024, 3, 14, 18, 5, 9), "03/14/2024 18:05:09", "2024-03-14 18-05-09"},
      {DateTime(2024, 3, 5, 14, 7, 9), "03/05/2024 14:07:09", "2024-03-05 14-07-09"},
      {DateTime(2024, 2, 29, 23, 59, 59), "02/29/2024 23:59:59", "2024-02-29 23-59-59"},
      {DateTime(2000, 3, 1), "03/01/2000 00:00:00", "2000-03-01 00-00-00"},
      {DateTime(1900, 2, 28, 12, 0, 0), "02/28/1900 12:00:00", "1900-02-28 12-00-00"},
      {DateTime(1945, 5, 9), "05/09/1945 00:00:00", "1945-05-09 00-00-00"},
      {DateTime::MinValue(), "01/01/0001 00:00:00", "0001-01-01 00-00-00"},
      {DateTime::MaxValue(), "12/31/9999 23:59:59", "9999-12-31 23-59-59"},
  };
  // Fields are padded with zeros, so year 1 reads 0001. MaxValue is one tick short of the next
  // second and still reads 23:59:59: the fraction is cut, not rounded.
  for (const Case& c : cases) {
    EXPECT_EQ(DateTimeText::InvariantGeneral(c.dateTime), c.general);
    EXPECT_EQ(DateTimeText::FileStamp(c.dateTime), c.fileStamp);
  }
}

}  // namespace
}  // namespace core
