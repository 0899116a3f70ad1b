#pragma once

#include <string>
#include <string_view>

#include "framework/entities/core/Entity.h"
#include "game/life/records/DesignerRecord.h"
#include "platform/engine/assets/DataAsset.h"

namespace project {

// A test of one entity (its stat, skill, race, job, relation to the hero ...), a designer record of
// one kind, usually shared by id. Only the stat kind has texts of its own.
class Prerequisite : public platform::DataAsset, public DesignerRecord {
 public:
  static constexpr std::string_view FamilyName = "prerequisite";

  virtual std::string ToString() const { return Name(); }
  virtual bool IsAcceptable(core::Entity& target) = 0;
  virtual std::string IconText() { return {}; }
  virtual std::string VerbalText() { return {}; }
  virtual std::string ValueText() { return {}; }

  // The icon (else the verbal text), its separator, and the value text, in the negative colour when
  // the target does not pass.
  std::string ShortText(core::Entity& target);
  // "???" without any text; else the three texts joined by blanks.
  std::string FullText();

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override { (void)visitor; }
};

}  // namespace project
