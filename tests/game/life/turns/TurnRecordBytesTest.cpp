/*
 * Pins the saved bytes of five small components, so a changed alias, field order or field width
 * breaks a test. Most are checked in both directions: RecordBytes writes a component, and
 * ReadRecord builds one from given bytes.
 */
#include <gtest/gtest.h>

#include "game/life/economy/MoneyComponent.h"
#include "game/life/turns/ActivatedComponent.h"
#include "game/life/turns/TurnComponent.h"
#include "game/life/world/LightAndDarknessStatusComponent.h"
#include "game/life/world/MagicWorldDiscoveredComponent.h"
#include "tests/support/RecordBytes.h"

namespace project::testing {
namespace {

using testsupport::Bytes;
using testsupport::ReadRecord;
using testsupport::RecordBytes;

// The alias (16 bits, little-endian), then the body: int32 little-endian, flags one byte.
TEST(TurnRecordBytesTest, TurnActivationWorldAndMoneyRecords) {
  TurnComponent turn;
  // 258 is 0x0102, so its two low bytes differ and a swapped byte order would show; it is written
  // as 02 01 00 00.
  turn.currentTurn = 258;
  turn.isAwaitingEventsToEndTurn = true;
  const Bytes turnBytes = {0x53, 0x4E, 0x02, 0x01, 0x00, 0x00, 0x01};
  EXPECT_EQ(RecordBytes(turn), turnBytes);
  const auto readTurn = ReadRecord<TurnComponent>(turnBytes);
  EXPECT_EQ(readTurn->currentTurn, 258);
  EXPECT_TRUE(readTurn->isAwaitingEventsToEndTurn);

  ActivatedComponent activated;
  activated.isActivated = true;
  EXPECT_EQ(RecordBytes(activated), (Bytes{0x5B, 0x4E, 0x01}));
  EXPECT_FALSE(ReadRecord<ActivatedComponent>({0x5B, 0x4E, 0x00})->isActivated);

  LightAndDarknessStatusComponent status;
  status.isDarknessWon = true;
  // The light flag comes first and the darkness flag second. Setting one flag at a time, here and
  // in the reading below, would reveal a swap.
  EXPECT_EQ(RecordBytes(status), (Bytes{0x79, 0x4E, 0x00, 0x01}));
  EXPECT_TRUE(ReadRecord<LightAndDarknessStatusComponent>({0x79, 0x4E, 0x01, 0x00})->isLightWon);

  MagicWorldDiscoveredComponent magic;
  magic.isMagicWorldDiscovered = true;
  EXPECT_EQ(RecordBytes(magic), (Bytes{0x83, 0x4E, 0x01}));

  MoneyComponent money;
  // A negative amount shows that the field is signed: -2 is FE FF FF FF in two's complement, low
  // byte first.
  money.money = -2;
  EXPECT_EQ(RecordBytes(money), (Bytes{0x22, 0x4E, 0xFE, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(ReadRecord<MoneyComponent>({0x22, 0x4E, 0x10, 0x00, 0x00, 0x00})->money, 16);
}

}  // namespace
}  // namespace project::testing
