#pragma once

#include "framework/services/signals/ISignalHandler.h"
#include "platform/engine/assets/DataAsset.h"

namespace core {

// A designer asset with its own way of handling a signal, called by a Custom row.
class CustomSignalHandler : public platform::DataAsset, public ISignalHandler {};

}  // namespace core
