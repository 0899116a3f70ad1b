#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/services/assets/AssetSystem.h"
#include "game/life/records/DesignerKinds.h"
#include "platform/core/JsonFields.h"
#include "platform/core/Log.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/DataAsset.h"

namespace project {

// A field holding one polymorphic designer record of base T. In designer data it is either the record
// itself, {"kind": "StatGameEffect", ...fields}, made with its kind's defaults and filled, or, for
// families whose records are data assets, {"ref": "<asset id>"}: a record shared by several uses,
// answered by the asset system. An unknown kind, a kind of another family and a reference that leads
// nowhere are written to the error log with the file and leave the slot empty; misspelt members are
// reported by the reader of the enclosing record, with their path.
template <class T>
class RecordSlot final : public platform::JsonFields {
 public:
  RecordSlot() = default;
  RecordSlot(std::shared_ptr<T> value) : record(std::move(value)) {}  // NOLINT: a slot stands for its record

  T* operator->() const { return record.get(); }
  T& operator*() const { return *record; }
  explicit operator bool() const { return record != nullptr; }
  const std::shared_ptr<T>& Get() const { return record; }

  // The record a whole file holds (a shared record's asset); misspelt members are logged.
  static std::shared_ptr<T> ReadFile(const nlohmann::json& json, std::string_view origin) {
    RecordSlot slot;
    slot.ReadDesignerFields(json, origin);
    return slot.record;
  }

  // Shared records of the family are assets of its type, each file holding one record with its kind.
  static void AddAssetType(platform::AssetTypes& types)
    requires std::is_base_of_v<platform::DataAsset, T>
  {
    types.Add(platform::TypeNameOf<T>(), [](const platform::AssetSource& source) -> std::shared_ptr<platform::EngineObject> {
      return ReadFile(source.Json(), source.Origin());
    });
  }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    if (visitor.IsReading()) {
      Read(visitor);
      return;
    }
    if (!record) return;
    if (std::string shared = SharedId(); !shared.empty()) {
      visitor.Field("ref", shared);
      return;
    }
    std::string kind = record->Kind();
    visitor.Field("kind", kind);
    record->VisitFieldsOf(visitor);
  }

 private:
  static constexpr bool IsAsset = std::is_base_of_v<platform::DataAsset, T>;

  std::string SharedId() const {
    if constexpr (IsAsset)
      return record->Name();
    else
      return {};
  }

  void Read(platform::JsonFieldVisitor& visitor) {
    std::string shared;
    if constexpr (IsAsset) visitor.Field("ref", shared);
    if (!shared.empty()) {
      record = nullptr;
      if constexpr (IsAsset) {
        const auto assets = core::AssetSystem::Instance();
        record = assets ? assets->GetObjectOfId<T>(shared) : nullptr;
      }
      if (!record) platform::Log::Error("No " + std::string(T::FamilyName) + " '" + shared + "' for " + visitor.Origin());
      return;
    }
    std::string kind;
    visitor.Field("kind", kind);
    if (kind.empty()) {
      platform::Log::Error("A " + std::string(T::FamilyName) + " without a kind in " + visitor.Origin());
      return;
    }
    record = DesignerKinds::Get().Make<T>(kind);
    if (!record) {
      const bool known = DesignerKinds::Get().Contains(kind);
      platform::Log::Error((known ? "The kind '" + kind + "' is no " + std::string(T::FamilyName) : "Unknown kind '" + kind + "'") +
                           " in " + visitor.Origin());
      return;
    }
    record->VisitFieldsOf(visitor);
    if constexpr (IsAsset) record->OnLoaded(visitor.Origin());
  }

  std::shared_ptr<T> record;
};

}  // namespace project
