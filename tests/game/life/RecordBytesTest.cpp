/*
 * Compares saved records with bytes spelled out by hand, in both directions: RecordBytes writes a
 * record and ReadRecord builds one from bytes. Because the expected bytes are literals, a change
 * made to writing and reading alike still fails here, although a plain round trip would pass. Such
 * a failure means that existing saves would no longer be read the same way.
 */
#include <gtest/gtest.h>

#include "game/life/creatures/CharacterNameComponent.h"
#include "game/life/creatures/CharacterStatusComponent.h"
#include "game/life/creatures/GenderComponent.h"
#include "game/life/creatures/TenureComponent.h"
#include "game/life/races/AvatarsInfoComponent.h"
#include "game/life/races/RaceComponent.h"
#include "game/life/skills/SkillInfo.h"
#include "game/life/skills/SkillsProfileComponent.h"
#include "game/life/social/SexComponent.h"
#include "game/life/social/SexOrientationComponent.h"
#include "game/life/traits/BodyTypeComponent.h"
#include "game/life/traits/CharacterHobbiesComponent.h"
#include "platform/core/Exceptions.h"
#include "tests/support/RecordBytes.h"

namespace project::testing {
namespace {

using testsupport::Bytes;
using testsupport::ReadRecord;
using testsupport::RecordBytes;

// Each saved record of the creatures, written from the byte tables by hand: the 16-bit alias, then
// the body; strings are a 7-bit length and UTF-8, counts and numbers int32 little-endian.

TEST(RecordBytesTest, NameGenderStatusAndTenure) {
  // The alias comes low byte first: 0x29, 0x4E is 0x4E29, or 20009.
  CharacterNameComponent name("Ann");
  // The gender picks the form: Female takes the second of the pair. The chosen form is saved as
  // its own string, and the pair follows with both forms.
  name.SetSurname(SurnamePair("Petrov", "Petrova"), Gender::Female);
  const Bytes nameBytes = {0x29, 0x4E, 3, 'A', 'n', 'n', 7, 'P', 'e', 't', 'r', 'o', 'v', 'a',
                           // The pair, a nested tagged record (20020).
                           0x34, 0x4E, 6, 'P', 'e', 't', 'r', 'o', 'v', 7, 'P', 'e', 't', 'r', 'o', 'v', 'a'};
  EXPECT_EQ(RecordBytes(name), nameBytes);
  const auto readName = ReadRecord<CharacterNameComponent>(nameBytes);
  EXPECT_EQ(readName->FullName(), "Ann Petrova");
  EXPECT_EQ(readName->surnamePair, SurnamePair("Petrov", "Petrova"));

  // A name made for hero creation has no surname yet: empty strings and an empty pair.
  EXPECT_EQ(RecordBytes(CharacterNameComponent("Bo")), (Bytes{0x29, 0x4E, 2, 'B', 'o', 0, 0x34, 0x4E, 0, 0}));

  // The enum's number is the saved byte, here 2 for Female and 1 for Male, so renumbering the
  // values would change what old saves mean.
  EXPECT_EQ(RecordBytes(GenderComponent(Gender::Female)), (Bytes{0x2A, 0x4E, 2}));
  EXPECT_EQ(ReadRecord<GenderComponent>({0x2A, 0x4E, 1})->gender, Gender::Male);

  CharacterStatusComponent status;
  status.status = CharacterStatus::Dead;
  // Set away from its default of true, so that the read below shows the default coming back and
  // not a saved value.
  status.isLaunchOnDieEvent = false;
  EXPECT_EQ(RecordBytes(status), (Bytes{0x52, 0x4E, 2}));
  // The death-event flag is not saved: a loaded creature launches its death event again.
  const auto readStatus = ReadRecord<CharacterStatusComponent>({0x52, 0x4E, 2});
  EXPECT_EQ(readStatus->status, CharacterStatus::Dead);
  EXPECT_TRUE(readStatus->isLaunchOnDieEvent);

  TenureComponent tenure;
  // Four different bytes make the order visible: the lowest, 4, is written first.
  tenure.tenure = 0x01020304;
  EXPECT_EQ(RecordBytes(tenure), (Bytes{0x3D, 0x4E, 4, 3, 2, 1}));
  EXPECT_EQ(ReadRecord<TenureComponent>({0x3D, 0x4E, 4, 3, 2, 1})->tenure, 0x01020304);
}

TEST(RecordBytesTest, RaceAvatarBodyTypeHobbiesAndOrientation) {
  EXPECT_EQ(RecordBytes(RaceComponent("Elf")), (Bytes{0x2C, 0x4E, 3, 'E', 'l', 'f'}));
  EXPECT_EQ(ReadRecord<RaceComponent>({0x2C, 0x4E, 3, 'E', 'l', 'f'})->RaceId(), "Elf");

  // Without an avatar the record still holds its string, as a single length byte of 0.
  EXPECT_EQ(RecordBytes(AvatarsInfoComponent()), (Bytes{0x30, 0x4E, 0}));
  AvatarsInfoComponent avatar;
  avatar.SetAvatarId("Kid");
  EXPECT_EQ(RecordBytes(avatar), (Bytes{0x30, 0x4E, 3, 'K', 'i', 'd'}));
  EXPECT_EQ(ReadRecord<AvatarsInfoComponent>({0x30, 0x4E, 3, 'K', 'i', 'd'})->AvatarId(), "Kid");

  BodyTypeComponent body;
  body.bodyTypeKind = BodyTypeKind::Athletic;
  EXPECT_EQ(RecordBytes(body), (Bytes{0x43, 0x4E, 3}));
  // Reads another value than the one written above, so two numbers of the enum are fixed, 3 and 5.
  EXPECT_EQ(ReadRecord<BodyTypeComponent>({0x43, 0x4E, 5})->bodyTypeKind, BodyTypeKind::Fat);

  CharacterHobbiesComponent hobbies;
  // Index 0 is a real choice and is written like any other: a count of 2, then 0 and 9 at four
  // bytes each.
  hobbies.chosenHobbiesIndexes = {0, 9};
  const Bytes hobbiesBytes = {0x41, 0x4E, 2, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0};
  EXPECT_EQ(RecordBytes(hobbies), hobbiesBytes);
  EXPECT_EQ(ReadRecord<CharacterHobbiesComponent>(hobbiesBytes)->chosenHobbiesIndexes, (std::vector<std::int32_t>{0, 9}));
  EXPECT_EQ(RecordBytes(CharacterHobbiesComponent()), (Bytes{0x41, 0x4E, 0, 0, 0, 0}));

  SexOrientationComponent orientation;
  orientation.sexOrientation = SexOrientation::Bisexual;
  EXPECT_EQ(RecordBytes(orientation), (Bytes{0x3C, 0x4E, 3}));
  EXPECT_EQ(ReadRecord<SexOrientationComponent>({0x3C, 0x4E, 2})->sexOrientation, SexOrientation::Gay);
}

// The count in the refused record at the end is 0xFF, 0xFF, 0, 0, which is 65535, with no bytes
// after it. Trusting it would mean making room for entries that do not exist.
TEST(RecordBytesTest, SexRecordListsEachCharacterOnce) {
  // Two counts of 0 and nothing else.
  EXPECT_EQ(RecordBytes(SexComponent()), (Bytes{0x88, 0x4E, 0, 0, 0, 0, 0, 0, 0, 0}));

  SexComponent sex;
  sex.partners = {{5, core::DimensionName::Game}};
  // The id 0x0100 is 256 and is written 0, 1, 0, 0, which shows that more than the low byte is
  // kept.
  sex.adultereds = {{7, core::DimensionName::Game}, {0x0100, core::DimensionName::Game}};
  // Each list has its own count, partners first. An entry is a tagged record of its own: the alias
  // 0xEA, 0x03 (1002), the id in four bytes, then 30 for the Game dimension.
  const Bytes bytes = {0x88, 0x4E,
                       1, 0, 0, 0, 0xEA, 0x03, 5, 0, 0, 0, 30,
                       2, 0, 0, 0, 0xEA, 0x03, 7, 0, 0, 0, 30, 0xEA, 0x03, 0, 1, 0, 0, 30};
  EXPECT_EQ(RecordBytes(sex), bytes);
  const auto read = ReadRecord<SexComponent>(bytes);
  EXPECT_EQ(read->partners, sex.partners);
  EXPECT_EQ(read->adultereds, sex.adultereds);

  // A count larger than the bytes left is refused before anything is read.
  EXPECT_THROW(ReadRecord<SexComponent>({0x88, 0x4E, 0xFF, 0xFF, 0, 0}), platform::SerializationException);
}

// The entry refused at the end is a complete orientation record, the same bytes as in the test
// above, so its class is the reason for the refusal and not damaged data.
TEST(RecordBytesTest, SkillProfilesKeepTheirEntriesInOrder) {
  EXPECT_EQ(RecordBytes(SkillInfo("Smith", 3)), (Bytes{0x57, 0x4E, 5, 'S', 'm', 'i', 't', 'h', 3, 0, 0, 0}));

  // Nothing follows a count of 0.
  EXPECT_EQ(RecordBytes(SkillsProfileComponent()), (Bytes{0x56, 0x4E, 0, 0, 0, 0}));

  SkillsProfileComponent profile;
  // Wood stands before Fire, so sorting by name on writing or reading would show.
  profile.skillInfos = {SkillInfo("Wood", 2), SkillInfo("Fire", 1)};
  // Every entry repeats the alias of SkillInfo before its body, in the same form as the single
  // record above.
  const Bytes bytes = {0x56, 0x4E, 2, 0, 0, 0,
                       0x57, 0x4E, 4, 'W', 'o', 'o', 'd', 2, 0, 0, 0,
                       0x57, 0x4E, 4, 'F', 'i', 'r', 'e', 1, 0, 0, 0};
  EXPECT_EQ(RecordBytes(profile), bytes);
  EXPECT_EQ(ReadRecord<SkillsProfileComponent>(bytes)->skillInfos, profile.skillInfos);

  // An entry of another class is not a skill.
  EXPECT_ANY_THROW(ReadRecord<SkillsProfileComponent>({0x56, 0x4E, 1, 0, 0, 0, 0x3C, 0x4E, 3}));
}

}  // namespace
}  // namespace project::testing
