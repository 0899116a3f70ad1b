#include "framework/entities/lists/EntitiesListLog.h"

#include <fmt/format.h>

#include "framework/entities/core/EntityId.h"
#include "platform/core/Log.h"

namespace core {

void EntitiesListLog::BlueprintNotFound(const std::string& blueprintId, const std::string& list) {
  platform::Log::Error(fmt::format(
      "{0} (EntityBuilder) не был найден в базе данных при инициализации {1}. Обновите в {1} ссылки на создаваемые элементы.",
      blueprintId, list));
}

void EntitiesListLog::EntityNotFound(const EntityId& id) { platform::Log::Error(fmt::format("Can't find T with guid {}", id.guid)); }

void EntitiesListLog::AlreadyListed(const std::string& element) {
  platform::Log::Error(fmt::format("Attempt to add {} while it is already in the dictionary", element));
}

}  // namespace core
