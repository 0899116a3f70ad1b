#pragma once

namespace core {

// A scene component that writes its texts again when the language changes.
class IChangeLanguageCallbackReceiver {
 public:
  virtual ~IChangeLanguageCallbackReceiver() = default;
  virtual void OnLanguageChanged() = 0;
};

}  // namespace core
