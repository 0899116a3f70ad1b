/*
 * Supplies two scene components for the JSON tests: one that passes its fields through the
 * engine's field JSON, and a smaller one that builds its JSON by hand. Each returns a fixed id, by
 * which an entry finds its component, and turns itself into text and back. The first hands itself
 * to EngineJson and implements the two field methods that copy its values to and from a JSON
 * object.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/foundation/serialization/json/IJsonEngineComponent.h"
#include "platform/core/EngineJson.h"
#include "platform/core/Log.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core::testing {

// A scene component carried by its object's JSON, kept as the engine's field JSON of itself.
class TestJsonSerializableBehavior : public platform::EngineComponent,
                                     public IJsonEngineComponent,
                                     public platform::IEngineJsonFields {
 public:
  struct TestClass {
    int number = 0;
    std::string text;
    bool operator==(const TestClass&) const = default;
  };

  std::shared_ptr<platform::EngineComponent> Clone() const override {
    // Goes through the copy constructor, so the clone has its own testClasses vector.
    return std::make_shared<TestJsonSerializableBehavior>(*this);
  }

  std::string Id() const override { return "TestJsonSerializableBehavior"; }
  std::string ToJson() const override { return platform::EngineJson::ToJson(*this); }
  void FromJson(std::string_view json) override { platform::EngineJson::FromJsonOverwrite(json, *this); }

  void WriteJsonFields(nlohmann::json& fields) const override {
    fields["intValue"] = intValue;
    fields["stringValue"] = stringValue;
    // Written before the loop so that an empty list still appears, as []. Without this line the
    // key would be missing, and reading would keep the target's old items.
    fields["testClasses"] = nlohmann::json::array();
    for (const auto& item : testClasses) fields["testClasses"].push_back({{"number", item.number}, {"text", item.text}});
  }
  // An absent key leaves its member as it was: {"intValue": 4} changes the number alone. A value
  // of the wrong type throws.
  void ReadJsonFields(const nlohmann::json& fields) override {
    if (fields.contains("intValue")) intValue = fields.at("intValue").get<int>();
    if (fields.contains("stringValue")) stringValue = fields.at("stringValue").get<std::string>();
    if (fields.contains("testClasses")) {
      // The items read replace the old list instead of being added to it. Each one needs both
      // number and text, since at throws on a missing key.
      testClasses.clear();
      for (const auto& item : fields.at("testClasses"))
        testClasses.push_back({item.at("number").get<int>(), item.at("text").get<std::string>()});
    }
  }

  int intValue = 0;
  std::string stringValue;
  std::vector<TestClass> testClasses;

 protected:
  void OnStarted() override { platform::Log::Info(ToJson()); }
};

// Another carried component, to check that ids pick the right one.
class OtherJsonComponent : public platform::EngineComponent, public IJsonEngineComponent {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<OtherJsonComponent>(*this); }
  std::string Id() const override { return "Other"; }
  std::string ToJson() const override { return nlohmann::json{{"flag", flag}}.dump(); }
  // Here the key is required: text without flag throws, unlike the optional fields of the class
  // above.
  void FromJson(std::string_view json) override { flag = nlohmann::json::parse(json).at("flag").get<bool>(); }
  bool flag = false;
};

}  // namespace core::testing
