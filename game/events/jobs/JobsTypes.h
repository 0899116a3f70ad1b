#pragma once

namespace project {

// Adds the registrars of the jobs: the catalog and employment classes, their blueprint builders, and
// the effect and prerequisite kinds that act on jobs.
void UseJobsTypes();

}  // namespace project
