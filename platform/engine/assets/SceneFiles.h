#pragma once

#include <filesystem>

namespace platform {

class SceneManager;

// Scenes written as designer data: each file "scenes/<Name>.json" of the data folder is the scene
// <Name>, {"objects": [ ...object trees in the template form... ]}. The file is read each time the
// scene loads; a tree keeps its "active" flag. A file that does not read, parse or decode raises
// FormatException "<file>:<line>: field '<field>': <why>" out of the load: a game cannot run on half
// a scene.
class SceneFiles {
 public:
  // Registers every scene file of the data folder with the scene manager; answers how many.
  static int RegisterAll(SceneManager& scenes, const std::filesystem::path& dataFolder);
};

}  // namespace platform
