#pragma once

#include "framework/services/stats/StatControllerOf.h"

namespace core {

// The handle on a bool stat.
template <class T>
class BoolStatController : public StatControllerOf<T, bool> {};

}  // namespace core
