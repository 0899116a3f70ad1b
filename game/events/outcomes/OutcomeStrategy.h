#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/entities/core/Entity.h"
#include "game/life/records/DesignerRecord.h"
#include "platform/engine/assets/DataAsset.h"

namespace project {

class GameEvent;

// Chooses the event that follows an outcome among its candidate ids; a designer record of one kind,
// inline or shared by id. An id that names no event of the catalog gives nothing.
class OutcomeStrategy : public platform::DataAsset, public DesignerRecord {
 public:
  static constexpr std::string_view FamilyName = "outcome strategy";

  virtual std::shared_ptr<GameEvent> GetOutcomeEvent(const core::EntityPtr& invoker, const std::vector<std::string>& ids) = 0;
  // The fewest candidate ids the kind works with.
  virtual std::size_t MinimumCandidates() const { return 1; }

  // The catalog's event of the id, or nothing.
  static std::shared_ptr<GameEvent> EventOf(const std::string& id);

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override { (void)visitor; }
};

}  // namespace project
