#pragma once

#include <memory>

namespace platform {

// Something to release once: a subscription, a delayed call, a group of them.
// Disposing twice does nothing the second time.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

// The handle everyone keeps. Dropping the handle does not dispose: a subscription lives until it is
// disposed or its stream ends, so lifetimes are tied to owners explicitly (CompositeDisposable).
using Disposable = std::shared_ptr<IDisposable>;

}  // namespace platform
