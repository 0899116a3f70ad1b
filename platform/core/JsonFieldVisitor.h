#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"
#include "platform/core/JsonValueException.h"

namespace platform {

class JsonFields;

// Walks an object's saved fields in one list for both directions (see JsonFields). Writing puts each
// field under its name; reading sets the fields the JSON names, leaves the others as they are, and
// remembers the members that no field took, so designer data with a misspelt name is reported.
// A field is anything the JSON library converts (numbers, bools, strings, enumerations as numbers,
// vectors, types with to_json/from_json), a JsonFields record, or a vector of records.
class JsonFieldVisitor {
 public:
  static JsonFieldVisitor Writing(nlohmann::json& fields) { return JsonFieldVisitor(&fields, nullptr); }
  // The origin names the read data (its file) for the messages of the fields that report.
  static JsonFieldVisitor Reading(const nlohmann::json& fields, std::string origin = {}) {
    JsonFieldVisitor visitor(nullptr, &fields);
    visitor.origin_ = std::move(origin);
    return visitor;
  }

  bool IsReading() const { return reading_ != nullptr; }
  const std::string& Origin() const { return origin_; }

  // A value of the wrong kind raises JsonValueException (a FormatException) naming the field and
  // carrying the value.
  template <class T>
  void Field(std::string_view name, T& value) {
    const std::string key(name);
    if (writing_) {
      (*writing_)[key] = Written(value);
      return;
    }
    visited_.push_back(key);
    const auto found = reading_->find(key);
    if (found == reading_->end()) return;
    try {
      Read(*found, value, key);
    } catch (const JsonValueException&) {
      throw;  // a nested record's field, already placed
    } catch (const nlohmann::json::exception& error) {
      throw JsonValueException("Field '" + key + "': " + error.what(), &*found);
    } catch (const FormatException& error) {
      throw JsonValueException("Field '" + key + "': " + error.what(), &*found);
    }
  }

  // The members of the read JSON that no field took; those of nested records as "field.member" or
  // "field[index].member".
  std::vector<std::string> UnknownMembers() const;

 private:
  template <class T>
  struct IsVector : std::false_type {};
  template <class E, class A>
  struct IsVector<std::vector<E, A>> : std::true_type {
    using Element = E;
  };
  template <class T>
  static constexpr bool IsRecord = std::is_base_of_v<JsonFields, T>;
  template <class T>
  static constexpr bool IsRecordVector = [] {
    if constexpr (IsVector<T>::value)
      return IsRecord<typename IsVector<T>::Element>;
    else
      return false;
  }();

  JsonFieldVisitor(nlohmann::json* writing, const nlohmann::json* reading) : writing_(writing), reading_(reading) {}

  template <class T>
  static nlohmann::json Written(const T& value) {
    if constexpr (IsRecord<T>) {
      nlohmann::json record = nlohmann::json::object();
      value.WriteJsonFields(record);
      return record;
    } else if constexpr (IsRecordVector<T>) {
      nlohmann::json records = nlohmann::json::array();
      for (const auto& element : value) records.push_back(Written(element));
      return records;
    } else {
      return nlohmann::json(value);
    }
  }

  template <class T>
  void Read(const nlohmann::json& json, T& value, const std::string& path) {
    if constexpr (IsRecord<T>) {
      for (const std::string& member : value.ReadJsonFieldsCollectingUnknown(json, origin_)) nestedUnknown_.push_back(path + "." + member);
    } else if constexpr (IsRecordVector<T>) {
      if (!json.is_array()) throw JsonValueException("Field '" + path + "' must be an array", &json);
      T elements;
      for (std::size_t i = 0; i < json.size(); ++i) {
        typename IsVector<T>::Element element;
        Read(json[i], element, path + "[" + std::to_string(i) + "]");
        elements.push_back(std::move(element));
      }
      value = std::move(elements);
    } else {
      value = json.get<T>();
    }
  }

  nlohmann::json* writing_;
  const nlohmann::json* reading_;
  std::string origin_;
  std::vector<std::string> visited_;
  std::vector<std::string> nestedUnknown_;
};

}  // namespace platform
