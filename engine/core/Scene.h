// A loaded scene: a name, its build index and the objects created in it.
#pragma once

#include <string>
#include <vector>

namespace eng {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex, int handle)
      : _name(std::move(name)), _buildIndex(buildIndex), _handle(handle) {}

  const std::string& Name() const { return _name; }
  int BuildIndex() const { return _buildIndex; }
  int Handle() const { return _handle; }  // unique per load
  std::vector<GameObject*> RootObjects() const;

 private:
  std::string _name;
  int _buildIndex;
  int _handle;
};

}  // namespace eng
