// The game scene's manifest: every manager the scene holds, with the screens
// between them, in the order they are made. A manager wakes as it is added,
// so one that takes its siblings when it wakes comes after them. A manager
// missing here is made bare on first read, with a warning (SingleInstance).
#pragma once

#include <vector>

namespace mk {

struct GameSceneObjects;

struct ManifestEntry {
  const char* what;                             // the object (or the screens) the entry builds
  void (*build)(const GameSceneObjects& made);  // builds it into the scene being loaded
};

// The game scene's manifest, in build order.
const std::vector<ManifestEntry>& GameSceneManifest();
// Builds every entry of the manifest, in order (the shipped content must be loaded).
void BuildGameSceneManagers(const GameSceneObjects& made);

}  // namespace mk
