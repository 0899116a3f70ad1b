#pragma once

namespace platform {
class SceneComponentKinds;
}

namespace project {

// The template kinds of the career and finance screen and of the job details panel.
void RegisterFinanceKinds(platform::SceneComponentKinds& kinds);

}  // namespace project
