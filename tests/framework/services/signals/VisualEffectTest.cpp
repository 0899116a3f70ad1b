/*
 * Shows visual effects through SignalsHandlerController::ShowVisualEffect and checks that an
 * object which cannot be shown ends up in the asset pool. The fixture writes two templates, lists
 * them in an asset database and points one row at the invoker, so a test only has to change the
 * row's visualEffect.
 */
#include <memory>

#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/core/Entity.h"
#include "framework/services/signals/Signal.h"
#include "framework/services/signals/SignalEntry.h"
#include "framework/services/signals/SignalsHandlerController.h"
#include "tests/framework/services/AssetWorld.h"

namespace core::testing {
namespace {

using nlohmann::json;

// An effect template ("Effect", a simple effect behaviour) and one without a behaviour ("Plain").
class VisualEffectTest : public AssetWorld {
 protected:
  void SetUp() override {
    // The template files are written before Start, and each database entry refers to its file by
    // location.
    WriteJson("resources/templates/Effect.json", json{{"name", "Effect"}, {"components", {{{"kind", "SimpleEffectBehavior"}}}}});
    WriteJson("resources/templates/Plain.json", json{{"name", "Plain"}});
    Start(Database({Template("Effect"), Template("Plain")}));
    handler = ECF::CreateController<SignalsHandlerController>(*entity);
    row.handlingType = SignalHandlingType::VisualEffect;
    // The Context pick makes the signal's own invoker the entity on which the effect is to be
    // shown.
    row.entityPick.pickType = PickType::Context;
  }
  static json Template(const std::string& id) {
    return {{"assetId", id}, {"assetLoadType", "Resources"}, {"location", "templates/" + id + ".json"}, {"type", "platform::SceneObject"}};
  }

  // A bare entity, not made from a blueprint and with no UI item, which is what makes showing the
  // effect fail.
  EntityPtr entity = std::make_shared<Entity>();
  std::shared_ptr<SignalsHandlerController> handler;
  SignalEntry row;
};

TEST_F(VisualEffectTest, AnEffectThatCannotBeShownGoesBackToThePool) {
  const Signal signal(SignalContext::Start, entity, SignalStatus::Start);
  row.visualEffect = "Effect";
  // Entities keep no main UI item here: the effect has nowhere to go.
  EXPECT_THROW(handler->ShowVisualEffect(row, signal), platform::ArgumentException);
  // The exception leaves the method only after the object has been given back; otherwise each
  // failed attempt would leave a stray object behind.
  EXPECT_TRUE(AssetPool::Instance()->HasPoolOfAssets("Effect"));

  row.visualEffect = "Plain";
  handler->ShowVisualEffect(row, signal);
  EXPECT_TRUE(AssetPool::Instance()->HasPoolOfAssets("Plain")) << "an object without an effect behaviour goes back too";

  // An id that the database does not list is not an error for the caller: no effect appears and no
  // exception is thrown.
  row.visualEffect = "Missing";
  EXPECT_NO_THROW(handler->ShowVisualEffect(row, signal));
}

}  // namespace
}  // namespace core::testing
