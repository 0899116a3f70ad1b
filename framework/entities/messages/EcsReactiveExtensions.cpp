#include "framework/entities/messages/EcsReactiveExtensions.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"

namespace core {

std::shared_ptr<RxController> EcsReactiveExtensions::GetExistingRx(const Entity& entity) {
  return std::dynamic_pointer_cast<RxController>(EntityBindingsUtility::GetExistingController(entity, RxController::Alias));
}

std::shared_ptr<RxController> EcsReactiveExtensions::GetOrCreateRx(Entity& entity) {
  return ControllerCast<RxController>(EntityBindingsUtility::GetOrCreateController(entity, RxController::Alias));
}

void EcsReactiveExtensions::PublishPreDestroy(Entity& entity) {
  if (const auto hub = GetExistingRx(entity))
    hub->PublishGeneric(PreDestroy<IMainController>(entity.weak_from_this().lock(), nullptr));
}

void EcsReactiveExtensions::PublishPreDestroy(IMainController& mainController) {
  const EntityPtr& entity = mainController.GetEntity();
  if (!entity) return;
  const auto hub = GetExistingRx(*entity);
  if (!hub) return;
  auto destroyable = std::dynamic_pointer_cast<IMainController>(mainController.weak_from_this().lock());
  hub->PublishGeneric(PreDestroy<IMainController>(entity, std::move(destroyable)));
}

platform::Observable<PreDestroy<IMainController>> EcsReactiveExtensions::OnPreDestroy(Entity& entity) {
  return GetOrCreateRx(entity)->ReceiveGeneric<PreDestroy<IMainController>>(PreDestroy<IMainController>::Alias).Take(1);
}

platform::Observable<MainControllerPtr> EcsReactiveExtensions::OnPreDestroy(const IMainController& mainController) {
  return OnPreDestroy(EntityOf(mainController)).Select([](const PreDestroy<IMainController>& message) { return message.destroyable; });
}

Entity& EcsReactiveExtensions::EntityOf(const IEntityController& controller) {
  const EntityPtr& entity = controller.GetEntity();
  if (!entity) throw platform::ArgumentException(controller.ToString() + " has no entity");
  return *entity;
}

}  // namespace core
