#include <gtest/gtest.h>

#include "game/events/shops/ShopStatusComponent.h"
#include "tests/support/RecordBytes.h"

namespace project::testing {
namespace {

using testsupport::Bytes;

// Written from the byte table by hand: alias 20081, the int32 count, then each id as an optional
// string (presence byte, 7-bit length, UTF-8).
TEST(ShopRecordBytesTest, TheStockIsACountedListOfOptionalIds) {
  ShopStatusComponent stock;
  stock.itemsIdsList = {"Pen", "Ax"};
  const Bytes bytes = {0x71, 0x4E, 2, 0, 0, 0, 1, 3, 'P', 'e', 'n', 1, 2, 'A', 'x'};
  EXPECT_EQ(testsupport::RecordBytes(stock), bytes);
  EXPECT_EQ(testsupport::ReadRecord<ShopStatusComponent>(bytes)->itemsIdsList, (std::vector<std::string>{"Pen", "Ax"}));
  EXPECT_EQ(testsupport::RecordBytes(ShopStatusComponent()), (Bytes{0x71, 0x4E, 0, 0, 0, 0}));

  // An absent entry names no item and is dropped.
  const auto read = testsupport::ReadRecord<ShopStatusComponent>({0x71, 0x4E, 2, 0, 0, 0, 0, 1, 2, 'A', 'x'});
  EXPECT_EQ(read->itemsIdsList, std::vector<std::string>{"Ax"});
}

}  // namespace
}  // namespace project::testing
