// Reads one JSON object of content, field by field. A field of the wrong type
// is recorded as an error with its file and path and read as the default, so
// loading goes on and every error of a folder is reported in one run. Fields
// no one read are errors too (Finish), which catches misspelt keys.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/Json.h"
#include "game/content/AssetDatabase.h"
#include "game/content/ContentErrors.h"

namespace mk {

class AssetReader {
 public:
  AssetReader(const eng::Json& json, std::string file, std::string path, ContentErrors& errors,
              const AssetDatabase& db);

  const std::string& File() const { return *_file; }
  const std::string& Path() const { return _path; }
  // The path of `key` inside this object ("[3].attributes" + "damage").
  std::string PathOf(std::string_view key) const;
  const AssetDatabase& Database() const { return *_db; }

  // The field as it stands, null when absent (and marks it read).
  const eng::Json* Raw(std::string_view key) const { return Field(key); }
  // Whether the field is present (and marks it read).
  bool Has(std::string_view key) const;
  // Field readers: absent gives `fallback`; the wrong type is an error and gives `fallback`.
  std::string String(std::string_view key, std::string fallback = {}) const;
  float Float(std::string_view key, float fallback = 0) const;
  int Int(std::string_view key, int fallback = 0) const;
  bool Bool(std::string_view key, bool fallback = false) const;
  // [x, y, z] of numbers.
  eng::Vec3 Vec3(std::string_view key, eng::Vec3 fallback) const;
  // A string that `parse` knows; `choices` lists them for the message.
  template <class E>
  E Enum(std::string_view key, E fallback, std::optional<E> (*parse)(std::string_view),
         std::string_view choices) const {
    const std::string text = String(key);
    if (text.empty()) return fallback;
    if (auto value = parse(text)) return *value;
    Error(key, "'" + text + "' is not one of " + std::string(choices));
    return fallback;
  }
  // The nested object; none (and an error when present) if it is not an object.
  std::optional<AssetReader> Object(std::string_view key) const;
  // Calls `each` on every element of an array field; each element must be an object.
  void Array(std::string_view key, const std::function<void(AssetReader&)>& each) const;
  // Every string of an array field, with each element's path.
  void Strings(std::string_view key,
               const std::function<void(const std::string&, const std::string&)>& each) const;

  // The T called by the field's name; absent or "" gives null, an unknown name is an error.
  // `noun` names what was expected: "no data value 'Gem'".
  template <class T>
  T* Ref(std::string_view key, std::string_view noun) const {
    const std::string name = String(key);
    return name.empty() ? nullptr : Resolve<T>(name, PathOf(key), noun);
  }
  // Every T an array of names names; unknown names are errors and skipped.
  template <class T>
  std::vector<T*> Refs(std::string_view key, std::string_view noun) const {
    std::vector<T*> out;
    Strings(key, [&](const std::string& name, const std::string& path) {
      if (T* found = Resolve<T>(name, path, noun)) out.push_back(found);
    });
    return out;
  }
  // The T called `name`, or an error at `path` naming what that name is instead.
  template <class T>
  T* Resolve(const std::string& name, const std::string& path, std::string_view noun) const {
    if (T* found = _db->Find<T>(name)) return found;
    const std::string kinds = _db->KindsOf(name);
    ErrorAt(path, "no " + std::string(noun) + " '" + name + "'" +
                      (kinds.empty() ? std::string() : " (that name is a " + kinds + ")"));
    return nullptr;
  }

  // Records an error at the field / at this object / at any path.
  void Error(std::string_view key, std::string message) const;
  void Error(std::string message) const { ErrorAt(_path, std::move(message)); }
  void ErrorAt(std::string path, std::string message) const;
  // Marks a field read without reading it (fields the loader itself takes).
  void Skip(std::string_view key) const;
  // Reports every field no reader touched; keys starting with "//" are comments.
  void Finish() const;

 private:
  const eng::Json* Field(std::string_view key) const;
  void WrongType(std::string_view key, std::string_view expected, const eng::Json& got) const;

  const eng::Json* _json;
  std::shared_ptr<const std::string> _file;
  std::string _path;
  ContentErrors* _errors;
  const AssetDatabase* _db;
  mutable std::set<std::string, std::less<>> _read;
};

// A short picture of a JSON value for messages: "ten" quoted, objects as {...}.
std::string DescribeJson(const eng::Json& json);

}  // namespace mk
