#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/services/localization/Token.h"
#include "platform/engine/assets/Picture.h"

namespace core {

class Entity;

// The contract between a purchase and its logic: what it shows and what it does when bought,
// applied or undone.
class IPurchaseStrategy {
 public:
  virtual ~IPurchaseStrategy() = default;
  virtual const std::string& PurchasableItemId() const = 0;
  virtual std::optional<std::string> Name() const = 0;
  virtual std::optional<std::string> Description(const Tokens& tokens) const = 0;
  virtual std::shared_ptr<const platform::Picture> Picture() const = 0;
  virtual std::shared_ptr<Entity> GetTempPurchasableEntity() = 0;
  virtual void OnMoneySpend() = 0;
  virtual void OnApply() = 0;
  virtual void OnRevert() = 0;
};

}  // namespace core
