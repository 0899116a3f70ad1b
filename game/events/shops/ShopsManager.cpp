/*
 * Creates or restores two shops and keeps weak pointers to them. Both ways end in
 * Shop::Initialize, whose announcement reaches TakeShop through the subscription made in
 * PrimeInitialization. TakeShop then tells the shops apart by the references on the manager's
 * entity, so subscription and reference must both exist before a shop is initialized.
 */
#include "game/events/shops/ShopsManager.h"

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/messages/EcsDisposableExtensions.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/events/shops/Shop.h"
#include "game/events/shops/ShopsManagerSettings.h"
#include "platform/core/Log.h"

namespace project {

void ShopsManager::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  settings = entity->GetShared<ShopsManagerSettings>();
}

void ShopsManager::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<ShopsManager>(shared_from_this()));
}

void ShopsManager::PrimeInitialization() {
  MainController::PrimeInitialization();
  // The callback holds the manager weakly, so the subscription does not keep it alive, and an
  // announcement after its end does nothing.
  const std::weak_ptr<IEntityController> weakSelf = weak_from_this();
  const auto subscription = OnInitialized<Shop>().Subscribe([weakSelf](const std::shared_ptr<Shop>& shop) {
    if (const auto self = std::dynamic_pointer_cast<ShopsManager>(weakSelf.lock())) self->TakeShop(shop);
  });
  core::EcsDisposableExtensions::AddToEntity(subscription, *e);
}

void ShopsManager::OnBeforeCreated() {
  MainController::OnBeforeCreated();
  if (!settings) return;
  const auto dimension = core::DimensionsUtility::GetDimension(*e);
  for (const auto& [id, reference] : {std::pair{settings->regularShopId, core::TypeAlias::RegularShop},
                                      std::pair{settings->magicShopId, core::TypeAlias::MagicShop}}) {
    const auto shop = core::ECF::CreateWithEntityBuilder<Shop>(id, dimension);
    if (!shop) {
      platform::Log::Error(id + " wasn't found in Asset Database.");
      // One unknown blueprint does not stop the other shop from being built.
      continue;
    }
    // Has to come before Initialize: TakeShop compares the shop's entity with this reference and
    // would log an error instead of taking the shop.
    core::EntityReferenceUtility::AddRef(*e, shop->GetEntity(), reference);
    shop->Initialize();
  }
}

void ShopsManager::OnBeforeLoaded() {
  MainController::OnBeforeLoaded();
  for (const core::TypeAlias reference : {core::TypeAlias::RegularShop, core::TypeAlias::MagicShop}) {
    const core::EntityPtr shopEntity = core::EntityReferenceUtility::GetRef(*e, reference);
    // An absent reference, or an entity whose main controller is no shop, is passed over without a
    // log line.
    if (const auto shop = shopEntity ? std::dynamic_pointer_cast<Shop>(core::EntityBindingsUtility::MainController(*shopEntity)) : nullptr)
      shop->Initialize();
  }
}

void ShopsManager::TakeShop(const std::shared_ptr<Shop>& shop) {
  const core::EntityPtr shopEntity = shop ? shop->GetEntity() : nullptr;
  if (shopEntity && shopEntity == core::EntityReferenceUtility::GetRef(*e, core::TypeAlias::RegularShop))
    regularShop = shop;
  else if (shopEntity && shopEntity == core::EntityReferenceUtility::GetRef(*e, core::TypeAlias::MagicShop))
    magicShop = shop;
  else
    platform::Log::Error("Something went wrong.");
}

}  // namespace project
