#pragma once

namespace project {

// One step of the end or the start of a turn.
enum class TurnDuty {
  HeroStatus,
  LightAndDarkness,
  ProblemsManager,
  ManageMechanics,
  School,
  Hero,
  Npcs,
  Pets,
  RegularShop,
  MagicShop,
  JobsManager,
  GameEventsManager,
};

// A mechanic the turn cycle switches on and off by the hero's age.
enum class AgeMechanic { Diet, Clothes, Housewares, Sport, School };

}  // namespace project
