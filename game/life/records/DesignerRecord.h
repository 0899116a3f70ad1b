#pragma once

#include <string>
#include <vector>

#include "platform/core/JsonFields.h"

namespace project {

// Base of the game's polymorphic designer records (effects, prerequisites, restrictions, ...): a plain
// record of one kind, filled from a JSON object whose "kind" names it, then read-only. The kind is
// written with the fields, so a record reads back as what it was.
class DesignerRecord : public platform::JsonFields {
 public:
  const std::string& Kind() const { return kind; }
  void SetKind(std::string value) { kind = std::move(value); }
  // The kind's fields through another record's visitor: a slot holding this record reads and writes
  // them in its own place, so a misspelt member is reported with its whole path.
  void VisitFieldsOf(platform::JsonFieldVisitor& visitor) { VisitRecordFields(visitor); }
  // Adds a line for each rule of the kind its data breaks that the code cannot catch (a minimum above
  // its maximum, a chance outside 0 to 1, ...); the content validator runs it over data/.
  virtual void CheckData(std::vector<std::string>& problems) const { (void)problems; }

 protected:
  // The kind's own fields, each named once.
  virtual void VisitRecordFields(platform::JsonFieldVisitor& visitor) = 0;

 private:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) final {
    visitor.Field("kind", kind);
    VisitRecordFields(visitor);
  }

  std::string kind;
};

}  // namespace project
