/*
 * Sends signals to entities and checks which handlers hear them, in what order and with what text.
 * Signal::SendToInvoker reaches the entity's SignalsHandlerController, which passes the signal
 * first to the active handlers and then to the matching rows of the entity's reaction table.
 * Reacting builds such an entity from a list of rows, and recorders write into one log shared by
 * the fixture, so the order across handlers can be compared. Other tests cover refused rows,
 * redirection, designer JSON, the data a signal carries, and effects that stay active until a
 * Stop.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/services/signals/ComplexEffectBehaviour.h"
#include "framework/services/signals/CustomSignalHandler.h"
#include "framework/services/signals/RedirectToMainUIItemSignalHandler.h"
#include "framework/services/signals/Signal.h"
#include "framework/services/signals/SignalsEffectsComponentBuilder.h"
#include "framework/services/signals/SignalsHandlerController.h"
#include "framework/services/stats/IntValueComponent.h"
#include "platform/core/Exceptions.h"
#include "platform/core/LogCapture.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/framework/services/stats/StatWorld.h"

namespace core::testing {
namespace {

using Log = std::vector<std::string>;

// Writes what reaches it as "<name>:<context>/<status>".
class RecordingHandler final : public CustomSignalHandler {
 public:
  // With takes false the handler declines each signal, yet can still be registered as active. The
  // log is held by reference and has to outlive the handler.
  RecordingHandler(std::string name, Log& log, bool takes = true) : name(std::move(name)), log(log), takes(takes) {}
  bool CanHandleSignal(const Signal&) override { return takes; }
  void HandleSignal(SignalsHandlerController&, const Signal& signal) override {
    log.push_back(name + ":" + ToString(signal.Context()) + "/" + ToString(signal.Status()));
  }
  // Writes a line of its own, so a test can tell a handler that was stopped from one that was
  // merely dropped.
  void Stop() override { log.push_back(name + ":stop"); }

  std::string name;
  Log& log;
  bool takes;
};

// A handler with a programming error.
class FailingHandler final : public CustomSignalHandler {
 public:
  bool CanHandleSignal(const Signal&) override { return true; }
  // The exception type matters: it is not one of the refusals the controller logs and skips, so it
  // has to travel up to the sender.
  void HandleSignal(SignalsHandlerController&, const Signal&) override { throw platform::InvalidOperationException("handler bug"); }
  void Stop() override {}
};

// Counts its effect's updates.
class CountingEffect final : public ComplexEffectBehaviour {
 public:
  // The copy takes the counters along, so a clone of an effect that has already run does not start
  // from zero.
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<CountingEffect>(*this); }
  void UpdateEffect(SignalsHandlerController&, const Signal&) override { ++updates; }
  void CustomStop() override { ++stops; }
  int updates = 0;
  int stops = 0;
};

class SignalsTest : public StatWorld {
 public:
  // Leaves the remaining fields of the row at their defaults; a test that redirects fills in
  // entityPick itself.
  SignalEntry Row(SignalContext context, SignalStatus status, SignalHandlingType type, std::shared_ptr<CustomSignalHandler> handler = nullptr) {
    SignalEntry row;
    row.context = context;
    row.status = status;
    row.handlingType = type;
    row.customSignalHandlerAsset = std::move(handler);
    return row;
  }
  // An entity of the game with a signals handler and the table of reactions in its blueprint.
  EntityPtr Reacting(const std::string& name, std::vector<SignalEntry> rows) {
    auto table = std::make_shared<SignalsEffectsComponentBuilder>();
    table->component->signalsEntries = std::move(rows);
    // The blueprint has to be registered under the name before CreateEntity looks it up. The
    // controller is added afterwards, to an entity that already has its table.
    Blueprint(name, {table});
    const EntityPtr entity = game->CreateEntity(name);
    EntityBindingsUtility::CreateController<SignalsHandlerController>(*entity);
    return entity;
  }
  std::shared_ptr<RecordingHandler> Recorder(const std::string& name, bool takes = true) {
    return std::make_shared<RecordingHandler>(name, log, takes);
  }
  static std::shared_ptr<SignalsHandlerController> HandlerOf(const EntityPtr& entity) {
    return SignalsHandlerController::ExistingOn(*entity);
  }

  // Shared by the recorders of a test. A single list is what makes the order between active
  // handlers and rows visible.
  Log log;
  platform::LogCapture capture;
};

TEST_F(SignalsTest, AnEntityWithoutAHandlerIgnoresSignals) {
  const EntityPtr plain = AddedEntity(TypeAlias::Hero);
  Signal::SendToInvoker(SignalContext::Start, plain, SignalStatus::Start);
  // Three senders that cannot react: an entity of the game without a handler, a bare entity
  // outside any dimension, and no entity at all. None of them may throw or log.
  Signal::SendToInvoker(SignalContext::Start, std::make_shared<Entity>(), SignalStatus::Start);
  Signal::SendToInvoker(SignalContext::Start, nullptr, SignalStatus::Start);
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(SignalsTest, ActiveHandlersNewestFirstThenMatchingRowsInTableOrder) {
  const auto first = Recorder("row1");
  const auto second = Recorder("row2");
  // Placed in two rows that must not match: one has the right context but the status Stop, the
  // other has the status Any but the context Finish. Its name in the log would show which filter
  // failed.
  const auto stopOnly = Recorder("stop-row");
  const EntityPtr entity = Reacting("Reacting", {Row(SignalContext::Start, SignalStatus::Any, SignalHandlingType::Custom, first),
                                                 Row(SignalContext::Start, SignalStatus::Stop, SignalHandlingType::Custom, stopOnly),
                                                 Row(SignalContext::Finish, SignalStatus::Any, SignalHandlingType::Custom, stopOnly),
                                                 Row(SignalContext::Start, SignalStatus::Any, SignalHandlingType::Custom, second)});
  const auto older = Recorder("older");
  const auto newer = Recorder("newer");
  const auto declining = Recorder("declining", false);
  HandlerOf(entity)->AddToActiveHandlers(older);
  HandlerOf(entity)->AddToActiveHandlers(declining);
  HandlerOf(entity)->AddToActiveHandlers(newer);
  // Adding a handler that is already active changes nothing: four calls leave three handlers, and
  // newer is heard once per signal.
  HandlerOf(entity)->AddToActiveHandlers(newer);
  EXPECT_EQ(HandlerOf(entity)->ActiveHandlersCount(), 3u);

  // The handlers were added as older, declining, newer and are asked in reverse. The declining one
  // leaves no line, and the two rows that match follow in table order.
  Signal::SendToInvoker(SignalContext::Start, entity, SignalStatus::Update);
  EXPECT_EQ(log, (Log{"newer:Start/Update", "older:Start/Update", "row1:Start/Update", "row2:Start/Update"}));

  log.clear();
  // The combined status is delivered as one signal, not as two: each handler writes one line
  // holding both names.
  Signal::SendToInvoker(SignalContext::Start, entity, SignalStatus::Start | SignalStatus::Stop);
  EXPECT_EQ(log, (Log{"newer:Start/Start, Stop", "older:Start/Start, Stop", "row1:Start/Start, Stop", "row2:Start/Start, Stop"}))
      << "a row with Stop alone does not take a signal that is also Start";
}

TEST_F(SignalsTest, DebugRowLogsTheSignalText) {
  const EntityPtr entity = Reacting("Debugged", {Row(SignalContext::Start, SignalStatus::Start, SignalHandlingType::Debug)});
  Signal::SendToInvoker(SignalContext::Start, entity, SignalStatus::Start);
  ASSERT_EQ(capture.Lines().size(), 1u);
  // The outer brackets hold the context of the row and then the signal's own text, which names the
  // status and the invoker.
  EXPECT_EQ(capture.Lines()[0].text, "Пришел сигнал [[Start], [Start от " + entity->ToString() + "]]");
}

TEST_F(SignalsTest, RowsThisSystemCannotCarryOutAreLoggedAndSkipped) {
  const auto after = Recorder("after");
  // Stands in a Custom row like the recorder after it, but is refused in this setting, which makes
  // the fourth logged line.
  const auto redirect = std::make_shared<RedirectToMainUIItemSignalHandler>();
  const EntityPtr entity = Reacting("Unsupported", {Row(SignalContext::Changed, SignalStatus::Any, SignalHandlingType::UiNotification),
                                                    Row(SignalContext::Changed, SignalStatus::Any, SignalHandlingType::None),
                                                    Row(SignalContext::Changed, SignalStatus::Any, static_cast<SignalHandlingType>(7)),
                                                    Row(SignalContext::Changed, SignalStatus::Any, SignalHandlingType::Custom, redirect),
                                                    Row(SignalContext::Changed, SignalStatus::Any, SignalHandlingType::Custom, after)});
  // Four of the five rows are refused with one log line each, and the fifth still runs. A refusal
  // must not end the walk through the table.
  EXPECT_NO_THROW(Signal::SendToInvoker(SignalContext::Changed, entity, SignalStatus::Start));
  EXPECT_EQ(log, (Log{"after:Changed/Start"}));
  ASSERT_EQ(capture.Lines().size(), 4u);
  EXPECT_NE(capture.Lines()[0].text.find("В этом проекте не понятно, что такое UiNotification"), std::string::npos);
  EXPECT_NE(capture.Lines()[1].text.find("out of the range"), std::string::npos);

  SignalsHandlerController& handler = *HandlerOf(entity);
  // Called directly, the method throws; the quiet skipping belongs to the sending of signals and
  // not to the method itself.
  EXPECT_THROW(handler.ShowPanelMessage(SignalEntry{}, Signal(SignalContext::Start, entity, SignalStatus::Start)),
               platform::NotImplementedException);
}

// Only the refusals of designer data are skipped: an error of a handler's own code reaches the sender.
TEST_F(SignalsTest, AHandlersProgrammingErrorIsNotHidden) {
  const EntityPtr entity =
      Reacting("Failing", {Row(SignalContext::Start, SignalStatus::Any, SignalHandlingType::Custom, std::make_shared<FailingHandler>())});
  EXPECT_THROW(Signal::SendToInvoker(SignalContext::Start, entity, SignalStatus::Start), platform::InvalidOperationException);
  // The error is not logged either, since the sender receives it as an exception.
  EXPECT_TRUE(capture.Errors().empty());
}

TEST_F(SignalsTest, RedirectionGoesToThePickedEntityButNeverBackToItself) {
  const auto heard = Recorder("other");
  const EntityPtr other = Reacting("Other", {Row(SignalContext::Success, SignalStatus::Any, SignalHandlingType::Custom, heard)});
  SignalEntry toOther = Row(SignalContext::Success, SignalStatus::Any, SignalHandlingType::RedirectToEntity);
  toOther.entityPick.pickType = PickType::Reference;
  toOther.entityPick.refContext = TypeAlias::Target;
  SignalEntry toSelf = Row(SignalContext::Success, SignalStatus::Any, SignalHandlingType::RedirectToEntity);
  // The Context pick yields the entity the signal came to. Following it would send the same signal
  // to the same row again without end, so this redirection is dropped.
  toSelf.entityPick.pickType = PickType::Context;
  const EntityPtr entity = Reacting("Redirecting", {toOther, toSelf});
  // The row names its target by reference type only, so the reference must be on the entity before
  // the signal is sent.
  EntityReferenceUtility::AddRef(*entity, other, TypeAlias::Target);

  Signal::SendToInvoker(SignalContext::Success, entity, SignalStatus::Start);
  EXPECT_EQ(log, (Log{"other:Success/Start"}));
}

// The pick is designer data like the rest of the row: a row read from JSON redirects to its target.
TEST_F(SignalsTest, ARowReadFromDesignerDataPicksItsEntity) {
  const auto heard = Recorder("other");
  const EntityPtr other = Reacting("Other", {Row(SignalContext::Success, SignalStatus::Any, SignalHandlingType::Custom, heard)});
  SignalEntry toOther;
  // Enum fields are given as numbers, as designer data stores them: pickType 2 is read as
  // Reference and refContext 1015 as Target. The file name is passed for use in error messages.
  toOther.ReadDesignerFields(nlohmann::json::parse(R"({"context": 4, "status": 7, "handlingType": 40,
                                                       "entityPick": {"pickType": 2, "refContext": 1015}})"),
                             "Redirecting.json");
  EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
  EXPECT_EQ(toOther.entityPick.pickType, PickType::Reference);
  EXPECT_EQ(toOther.entityPick.refContext, TypeAlias::Target);
  const EntityPtr entity = Reacting("Redirecting", {toOther});
  EntityReferenceUtility::AddRef(*entity, other, TypeAlias::Target);
  Signal::SendToInvoker(SignalContext::Success, entity, SignalStatus::Start);
  EXPECT_EQ(log, (Log{"other:Success/Start"}));

  // Writing gives back the same numbers that were read, not enum names, so a row survives a round
  // trip.
  nlohmann::json written;
  toOther.WriteJsonFields(written);
  EXPECT_EQ(written["entityPick"]["pickType"], 2);
  EXPECT_EQ(written["entityPick"]["refContext"], 1015);

  SignalEntry unknown;
  // An unknown pickType of 9 does not throw: the pick stays None and one error names the file.
  unknown.ReadDesignerFields(nlohmann::json::parse(R"({"entityPick": {"pickType": 9}})"), "Broken.json");
  EXPECT_EQ(unknown.entityPick.pickType, PickType::None);
  ASSERT_EQ(capture.Errors().size(), 1u);
  EXPECT_NE(capture.Errors()[0].find("Broken.json"), std::string::npos) << capture.Errors()[0];
}

TEST_F(SignalsTest, SignalDataCarriesTheSendersComponentsAndReferences) {
  const EntityPtr target = AddedEntity(TypeAlias::Npc);
  const EntityPtr invoker = AddedEntity(TypeAlias::Hero);
  EntityReferenceUtility::AddRef(*invoker, target, TypeAlias::Target);
  auto amount = std::make_shared<IntValueComponent>();
  amount->intValue = 5;
  Signal signal(SignalContext::Success, invoker, SignalStatus::Update, {amount});
  // Adds one reference by hand and then copies those of the invoker. Target was set on the invoker
  // only, so finding it in the signal's data shows the copy worked.
  signal.AddRef(target, TypeAlias::Owner).CopyRefsFromInvoker();
  EXPECT_EQ(signal.Data()->Get<IntValueComponent>()->intValue, 5);
  EXPECT_EQ(EntityReferenceUtility::GetRef(*signal.Data(), TypeAlias::Target), target);
  // The data is an entity used as a container; it belongs to no dimension, so it does not turn up
  // among the entities of the game.
  EXPECT_EQ(signal.Data()->GetDimensionName(), DimensionName::None);
  EXPECT_EQ(signal.ToString(), "[Success], [Update от " + invoker->ToString() + "]");
}

TEST_F(SignalsTest, AComplexEffectFollowsItsOwnContextUntilItStops) {
  const EntityPtr entity = Reacting("Effects", {});
  SignalsHandlerController& handler = *HandlerOf(entity);
  const auto object = platform::SceneObject::CreateTemplate("effect");
  const auto effect = object->AddComponent<CountingEffect>();

  // Handled directly, without a table row. The first signal fixes the context the effect listens
  // to, Changed, and registers it as an active handler.
  effect->HandleSignal(handler, Signal(SignalContext::Changed, entity, SignalStatus::Start));
  EXPECT_EQ(effect->InitialContext(), SignalContext::Changed);
  EXPECT_EQ(handler.ActiveHandlersCount(), 1u);

  // None of these three may touch the effect: the first two have another context, even the Stop,
  // and the third repeats a Start in its own context, which is not an update.
  Signal::SendToInvoker(SignalContext::Finish, entity, SignalStatus::Update);
  Signal::SendToInvoker(SignalContext::Finish, entity, SignalStatus::Stop);
  Signal::SendToInvoker(SignalContext::Changed, entity, SignalStatus::Start);
  EXPECT_EQ(effect->updates, 0);
  EXPECT_EQ(effect->stops, 0);
  Signal::SendToInvoker(SignalContext::Changed, entity, SignalStatus::Update);
  EXPECT_EQ(effect->updates, 1);
  // A Stop in its own context ends the effect: CustomStop runs once, the handler leaves the active
  // list and its object is released.
  Signal::SendToInvoker(SignalContext::Changed, entity, SignalStatus::Stop);
  EXPECT_EQ(effect->stops, 1);
  EXPECT_EQ(handler.ActiveHandlersCount(), 0u);
  EXPECT_TRUE(object->IsDestroyed()) << "without an asset pool the released object is destroyed";
}

TEST_F(SignalsTest, DisablingTheHandlerForgetsRunningHandlersWithoutStoppingThem) {
  const EntityPtr entity = Reacting("Forgetting", {});
  const auto running = Recorder("running");
  HandlerOf(entity)->AddToActiveHandlers(running);
  // The log stays empty in two ways: no "running:stop" from disabling, and no
  // "running:Start/Update" from the signal sent afterwards.
  HandlerOf(entity)->Disable();
  Signal::SendToInvoker(SignalContext::Start, entity, SignalStatus::Update);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace core::testing

#include "framework/services/signals/ExampleEffect.h"

namespace core::testing {
namespace {

TEST_F(SignalsTest, TheExampleEffectShowsTheAmountTheSignalCarries) {
  const EntityPtr entity = Reacting("Amounts", {});
  const auto object = platform::SceneObject::CreateTemplate("effect");
  // Switched off first, so that finding the object active later shows that the effect turned it
  // on.
  object->SetActive(false);
  const auto effect = object->AddComponent<ExampleEffect>();
  const auto label = object->AddComponent<platform::Text>();
  // The effect writes into the text it is given here; the label is a separate component on the
  // same object.
  effect->text = label;
  auto amount = std::make_shared<IntValueComponent>();
  amount->intValue = 42;
  effect->HandleSignal(*HandlerOf(entity), Signal(SignalContext::Success, entity, SignalStatus::Start, {amount}));
  EXPECT_EQ(label->GetText(), "42");
  EXPECT_TRUE(object->ActiveSelf()) << "shown";
  // The same effect is used again with a signal that carries no amount. It shows 0, so the earlier
  // 42 must not remain.
  effect->HandleSignal(*HandlerOf(entity), Signal(SignalContext::Success, entity, SignalStatus::Start));
  EXPECT_EQ(label->GetText(), "0");
}

}  // namespace
}  // namespace core::testing
