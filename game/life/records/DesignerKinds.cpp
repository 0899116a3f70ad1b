/*
 * Gathers registrar functions, runs them once to fill a table of factories, and makes records from
 * that table by kind name. The registrars and the finished table share one static state. The first
 * Get ends the gathering: later registrars are refused, because the table would never see them.
 */
#include "game/life/records/DesignerKinds.h"

#include <algorithm>
#include <vector>

#include "platform/core/Exceptions.h"

namespace project {

namespace {

struct KindsState {
  std::vector<DesignerKinds::Registrar> registrars;
  std::unique_ptr<DesignerKinds> built;
};

// Static inside the function, so it is constructed at the first call, even one made while another
// source file's statics are initialized.
KindsState& State() {
  static KindsState state;
  return state;
}

}  // namespace

void DesignerKinds::AddRegistrar(Registrar registrar) {
  KindsState& state = State();
  if (state.built) throw platform::InvalidOperationException("The designer record kinds are already built");
  if (std::find(state.registrars.begin(), state.registrars.end(), registrar) == state.registrars.end())
    state.registrars.push_back(registrar);
}

const DesignerKinds& DesignerKinds::Get() {
  KindsState& state = State();
  if (!state.built) {
    auto kinds = std::make_unique<DesignerKinds>();
    for (const Registrar registrar : state.registrars) registrar(*kinds);
    // Stored only after every registrar has run: if one throws, built stays null and the next Get
    // starts again with a fresh table.
    state.built = std::move(kinds);
  }
  return *state.built;
}

void DesignerKinds::Add(std::string kind, Factory factory) {
  if (factories.find(kind) != factories.end()) throw platform::DuplicateKeyException("Designer record kind added twice: " + kind);
  factories.emplace(std::move(kind), std::move(factory));
}

std::shared_ptr<DesignerRecord> DesignerKinds::Make(std::string_view kind) const {
  const auto found = factories.find(kind);
  if (found == factories.end()) return nullptr;
  auto record = found->second();
  // The factory does not pass the name on, so the record learns here the kind it will be written
  // with.
  record->SetKind(std::string(kind));
  return record;
}

std::vector<std::string> DesignerKinds::Names() const {
  std::vector<std::string> names;
  names.reserve(factories.size());
  for (const auto& [name, factory] : factories) names.push_back(name);
  return names;
}

}  // namespace project
