/*
 * Keeps one replaceable function and calls it anew at each Get, caching nothing.
 */
#include "framework/services/camera/CameraControllerLookup.h"

namespace core {

namespace {

CameraControllerLookup::Source& CurrentSource() {
  static CameraControllerLookup::Source source;
  return source;
}

}  // namespace

void CameraControllerLookup::SetSource(Source source) { CurrentSource() = std::move(source); }

// An empty std::function would throw when called, hence the test.
std::shared_ptr<CameraController> CameraControllerLookup::Get() { return CurrentSource() ? CurrentSource()() : nullptr; }

}  // namespace core
