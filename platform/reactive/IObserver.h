#pragma once

#include <exception>

namespace platform {

// Receives a stream: any number of values, then at most one end (completion or error).
template <class T>
class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void OnNext(const T& value) = 0;
  virtual void OnError(std::exception_ptr error) = 0;
  virtual void OnCompleted() = 0;
};

}  // namespace platform
