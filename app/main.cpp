#include "engine/core/Engine.h"
int main() {
  eng::Engine engine;
  engine.RunFrames(1);
  return 0;
}
