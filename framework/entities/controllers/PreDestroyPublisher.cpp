/*
 * Forwards both forms to EcsReactiveExtensions, which does the publishing; the argument's type
 * selects the entity or main controller form.
 */
#include "framework/entities/controllers/PreDestroyPublisher.h"

#include "framework/entities/messages/EcsReactiveExtensions.h"

namespace core {

void PreDestroyPublisher::Publish(Entity& entity) { EcsReactiveExtensions::PublishPreDestroy(entity); }

void PreDestroyPublisher::Publish(IMainController& mainController) { EcsReactiveExtensions::PublishPreDestroy(mainController); }

}  // namespace core
