#pragma once

#include <memory>
#include <string>

#include "framework/entities/references/EntityPick.h"
#include "framework/services/signals/SignalContext.h"
#include "framework/services/signals/SignalHandlingType.h"
#include "framework/services/signals/SignalStatus.h"
#include "platform/core/JsonFields.h"

namespace core {

class CustomSignalHandler;

// One row of an entity's table of reactions: which signals it takes (context, and statuses that
// must hold every flag of the signal's status) and what it does with them.
class SignalEntry final : public platform::JsonFields {
 public:
  // Whether the row reacts to a signal of this context and status.
  bool Matches(SignalContext signalContext, SignalStatus signalStatus) const {
    return context == signalContext && HasAllFlags(status, signalStatus);
  }
  // The custom handler: the one set directly, else the asset of the id; nothing for neither.
  std::shared_ptr<CustomSignalHandler> CustomHandler() const;

  SignalContext context = SignalContext::None;
  SignalStatus status = SignalStatus::Start;
  SignalHandlingType handlingType = SignalHandlingType::None;
  EntityPick entityPick;
  std::string visualEffect;
  std::string uiNotification;
  // The asset id of the custom handler in designer data.
  std::string customSignalHandler;
  std::shared_ptr<CustomSignalHandler> customSignalHandlerAsset;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace core
