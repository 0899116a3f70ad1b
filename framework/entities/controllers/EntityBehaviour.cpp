#include "framework/entities/controllers/EntityBehaviour.h"

#include "framework/entities/core/SimpleTypeName.h"

namespace core {

std::string EntityBehaviour::ToString() const { return SimpleTypeName(typeid(*this)); }

}  // namespace core
