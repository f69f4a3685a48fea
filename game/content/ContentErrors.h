// Every problem found while loading content, each with its file and JSON path:
//   content/catalogue/units.json: [3].attributes.damage: expected a number, got "ten"
#pragma once

#include <string>
#include <vector>

namespace mk {

struct ContentError {
  std::string file;  // as shown: the content folder's own name, then the path inside it
  std::string path;  // JSON path inside the file; empty for the file as a whole
  std::string message;

  // "file: path: message", or "file: message" without a path.
  std::string Text() const {
    return path.empty() ? file + ": " + message : file + ": " + path + ": " + message;
  }
};

class ContentErrors {
 public:
  void Add(std::string file, std::string path, std::string message) {
    _errors.push_back({std::move(file), std::move(path), std::move(message)});
  }
  bool Empty() const { return _errors.empty(); }
  int Count() const { return static_cast<int>(_errors.size()); }
  const std::vector<ContentError>& All() const { return _errors; }

 private:
  std::vector<ContentError> _errors;
};

}  // namespace mk
