/*
 * Registers the school, its studies and the courses in three separate places: controllers and
 * components by type, blueprint builders by kind, and effects by name. A new component needs an
 * entry in the first function, and one in the second if blueprints are to supply it through a
 * builder.
 */
#include "game/events/school/SchoolTypes.h"

#include "game/events/effects/school/SchoolYearEndGameEffect.h"
#include "game/events/effects/school/StudySkillGameEffect.h"
#include "game/life/records/DesignerKinds.h"
#include "game/events/school/Courses.h"
#include "game/events/school/CoursesSettings.h"
#include "game/events/school/CoursesSettingsBuilder.h"
#include "game/events/school/School.h"
#include "game/events/school/SchoolSettings.h"
#include "game/events/school/SchoolSettingsBuilder.h"
#include "game/events/school/SchoolStatusComponent.h"
#include "game/events/school/SchoolStatusComponentBuilder.h"
#include "game/events/school/StudiesListComponent.h"
#include "game/events/school/StudiesListComponentBuilder.h"
#include "game/events/school/Study.h"
#include "game/events/school/StudySettings.h"
#include "game/events/school/StudySettingsBuilder.h"
#include "game/events/school/StudyStatusComponent.h"

namespace project {

void RegisterSchoolTypes(core::TypeRegistry& registry) {
  registry.Add<School>();
  registry.Add<Study>();
  registry.Add<Courses>();
  registry.Add<SchoolSettings>();
  registry.Add<SchoolStatusComponent>();
  registry.Add<StudiesListComponent>();
  registry.Add<StudySettings>();
  registry.Add<StudyStatusComponent>();
  registry.Add<CoursesSettings>();
}

// StudyStatusComponent has no builder here, since Study::SetEntity adds it to an entity that lacks
// one.
void RegisterSchoolBuilders(core::ComponentBuilderKinds& kinds) {
  kinds.Add<SchoolSettingsBuilder>();
  kinds.Add<SchoolStatusComponentBuilder>();
  kinds.Add<StudiesListComponentBuilder>();
  kinds.Add<StudySettingsBuilder>();
  kinds.Add<CoursesSettingsBuilder>();
}

// The names are strings of their own, so renaming an effect class does not change the name it is
// registered under.
void RegisterSchoolKinds(DesignerKinds& kinds) {
  kinds.Add<SchoolYearEndGameEffect>("SchoolYearEndGameEffect");
  kinds.Add<StudySkillGameEffect>("StudySkillGameEffect");
}

}  // namespace project
