#pragma once

#include <string>

namespace core {

class EntityId;

// The messages of the catalogs, out of line so that EntitiesListController stays a thin template.
class EntitiesListLog {
 public:
  // "{0} (EntityBuilder) не был найден в базе данных при инициализации {1}. Обновите в {2} ссылки на
  // создаваемые элементы."
  static void BlueprintNotFound(const std::string& blueprintId, const std::string& list);
  // "Can't find T with guid {guid}".
  static void EntityNotFound(const EntityId& id);
  // "Attempt to add {0} while it is already in the dictionary".
  static void AlreadyListed(const std::string& element);
};

}  // namespace core
