#include "framework/entities/controllers/PreDestroyPublisher.h"

namespace core {

void PreDestroyPublisher::Publish(Entity&) {}

void PreDestroyPublisher::Publish(IMainController&) {}

}  // namespace core
