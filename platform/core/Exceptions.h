/*
 * Defines exception types that add no data or behaviour: each inherits its base's constructors, so
 * the type alone tells a handler what failed. Some derive from std::runtime_error and others from
 * std::logic_error, so neither base catches them all.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The error kinds the program raises; callers catch the one whose handling they own.
class SerializationException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A handler for SerializationException catches this too, so a handler for this type must come
// before it.
class EndOfStreamException : public SerializationException {
 public:
  using SerializationException::SerializationException;
};

class FormatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InvalidCastException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InvalidOperationException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Use of an object after it was disposed; the text names the object's class.
class ObjectDisposedException : public InvalidOperationException {
 public:
  using InvalidOperationException::InvalidOperationException;
};

class ArgumentException : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Not an ArgumentException: the two share only std::logic_error and its bases, so a handler for
// one misses the other.
class ArgumentOutOfRangeException : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class IndexOutOfRangeException : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class DuplicateKeyException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class NotImplementedException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class FileNotFoundException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// FileNotFoundException is a sibling, not a subclass, so code that handles IOException must catch
// a missing file separately.
class IOException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
