/*
 * Holds the installed application state, publishes its two dimensions through DimensionsUtility,
 * and saves and loads the lasting one. SetCurrent stores the state and registers sources that look
 * it up again at each request. Loading replaces the Application dimension, and later requests get
 * the new one.
 */
#include "framework/services/application/ApplicationState.h"

#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/foundation/serialization/BinarySerializationExtensions.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/Engine.h"

namespace core {

namespace {

// Built on the first call, so it is ready even for code that runs during static initialisation.
std::shared_ptr<ApplicationState>& Installed() {
  static std::shared_ptr<ApplicationState> state;
  return state;
}

}  // namespace

ApplicationState::ApplicationState() : application(std::make_shared<Dimension>(DimensionName::Application)) {}

const std::shared_ptr<Dimension>& ApplicationState::Temp() {
  if (!temp) temp = std::make_shared<Dimension>(DimensionName::AppTemp);
  return temp;
}

std::shared_ptr<ApplicationState> ApplicationState::Current() { return Installed(); }

void ApplicationState::SetCurrent(std::shared_ptr<ApplicationState> state) {
  Installed() = std::move(state);
  // Installing null withdraws both sources, so neither dimension stays registered without a state.
  if (!Installed()) {
    DimensionsUtility::SetSource(DimensionName::Application, nullptr);
    DimensionsUtility::SetSource(DimensionName::AppTemp, nullptr);
    return;
  }
  // The lambdas capture nothing and read Installed when called, so they hold no state alive and
  // follow a later replacement. The AppTemp one goes through Temp, so the first request creates
  // that dimension.
  DimensionsUtility::SetSource(DimensionName::Application, [] { return Installed() ? Installed()->Application() : nullptr; });
  DimensionsUtility::SetSource(DimensionName::AppTemp, [] { return Installed() ? Installed()->Temp() : nullptr; });
}

std::filesystem::path ApplicationState::UserDataPath() {
  return platform::Engine::Current().Application().PersistentDataPath() / std::string(FileName);
}

// Needs an Application dimension: a state made with BlankTag has none until LoadBinary has run.
void ApplicationState::SaveBinary(BinaryWriter& writer, SerializationContext* context) const {
  WriteObject(writer, *application, context);
}

void ApplicationState::LoadBinary(BinaryReader& reader, SerializationContext* context) {
  auto read = ReadObject(reader, context);
  if (!read) {
    application = std::make_shared<Dimension>(DimensionName::Application);
    return;
  }
  application = std::dynamic_pointer_cast<Dimension>(read);
  // The cast rejects a record of another type, the name check a Dimension of another kind.
  if (!application || application->GetDimensionName() != DimensionName::Application)
    throw platform::SerializationException("The application state holds no Application dimension");
}

}  // namespace core
