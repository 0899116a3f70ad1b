#pragma once

#include "framework/entities/core/stores/ListAsTypeStructure.h"

namespace core {

// The same layout as ListAsTypeStructure: C++ draws no line between its "is" and "as" class tests.
class ListIsTypeStructure final : public ListAsTypeStructure {};

}  // namespace core
