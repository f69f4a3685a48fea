/*
 * Reads the fields of one JSON object and turns each mistake into a recorded error. Every getter
 * goes through Field, which notes the key before looking it up, and Finish reports the keys that
 * were never noted, so it has to come after the last getter. Readers made by Object and Array
 * share the error list, the database and the file name, but each keeps its own set of read keys
 * and needs its own Finish.
 */
#include "game/content/AssetReader.h"

#include <algorithm>
#include <cmath>

namespace mk {

std::string DescribeJson(const eng::Json& json) {
  switch (json.type()) {
    case eng::Json::value_t::object:
      return "an object";
    case eng::Json::value_t::array:
      return "an array";
    case eng::Json::value_t::null:
      return "null";
    default: {
      std::string text = eng::DumpCompact(json);
      // Text of up to 40 characters stays whole; 41 or more is cut to 37 plus three dots, which
      // makes 40 again.
      if (text.size() > 40) {
        text.resize(37);  // in place: g++ 12 at -O2 misreads substr + "..." as out of bounds
        text += "...";
      }
      return text;
    }
  }
}

// The JSON, the error list and the database are kept as pointers, so they must outlive this reader
// and its children.
AssetReader::AssetReader(const eng::Json& json, std::string file, std::string path, ContentErrors& errors,
                         const AssetDatabase& db)
    : _json(&json),
      _file(std::make_shared<const std::string>(std::move(file))),
      _path(std::move(path)),
      _errors(&errors),
      _db(&db) {}

std::string AssetReader::PathOf(std::string_view key) const {
  // At the top of a file the path is empty, and "damage" stays "damage" with no dot in front.
  if (_path.empty()) return std::string(key);
  return _path + "." + std::string(key);
}

const eng::Json* AssetReader::Field(std::string_view key) const {
  // Noted even when the field is absent, so asking for an optional key is enough for Finish to
  // accept it.
  _read.emplace(key);
  if (!_json->is_object()) return nullptr;
  auto it = _json->find(key);
  return it == _json->end() ? nullptr : &*it;
}

bool AssetReader::Has(std::string_view key) const { return Field(key) != nullptr; }

void AssetReader::WrongType(std::string_view key, std::string_view expected, const eng::Json& got) const {
  Error(key, "expected " + std::string(expected) + ", got " + DescribeJson(got));
}

std::string AssetReader::String(std::string_view key, std::string fallback) const {
  const eng::Json* f = Field(key);
  if (!f) return fallback;
  if (!f->is_string()) {
    WrongType(key, "a string", *f);
    return fallback;
  }
  return f->get<std::string>();
}

float AssetReader::Float(std::string_view key, float fallback) const {
  const eng::Json* f = Field(key);
  if (!f) return fallback;
  if (!f->is_number()) {
    WrongType(key, "a number", *f);
    return fallback;
  }
  return f->get<float>();
}

int AssetReader::Int(std::string_view key, int fallback) const {
  const eng::Json* f = Field(key);
  if (!f) return fallback;
  // A float without a fraction counts as whole: 3.0 reads as 3, while 2.5 is an error.
  const bool whole =
      f->is_number_integer() || (f->is_number_float() && std::trunc(f->get<double>()) == f->get<double>());
  // The range is tested as double before the cast, because converting a double outside int's range
  // is undefined. 3000000000 is therefore reported and gives the fallback.
  if (!whole || f->get<double>() < -2147483648.0 || f->get<double>() > 2147483647.0) {
    WrongType(key, "a whole number", *f);
    return fallback;
  }
  return static_cast<int>(f->get<double>());
}

bool AssetReader::Bool(std::string_view key, bool fallback) const {
  const eng::Json* f = Field(key);
  if (!f) return fallback;
  if (!f->is_boolean()) {
    WrongType(key, "true or false", *f);
    return fallback;
  }
  return f->get<bool>();
}

eng::Vec3 AssetReader::Vec3(std::string_view key, eng::Vec3 fallback) const {
  const eng::Json* f = Field(key);
  if (!f) return fallback;
  // All or nothing: [1, 2] and [1, "2", 3] both give the whole fallback, never a mix of read and
  // default sides.
  if (!f->is_array() || f->size() != 3 ||
      !std::all_of(f->begin(), f->end(), [](const eng::Json& e) { return e.is_number(); })) {
    WrongType(key, "[x, y, z] of numbers", *f);
    return fallback;
  }
  return {(*f)[0].get<float>(), (*f)[1].get<float>(), (*f)[2].get<float>()};
}

std::optional<AssetReader> AssetReader::Object(std::string_view key) const {
  const eng::Json* f = Field(key);
  if (!f) return std::nullopt;
  if (!f->is_object()) {
    WrongType(key, "an object", *f);
    return std::nullopt;
  }
  // The file name is passed empty and then replaced by the parent's shared pointer, so nested
  // readers hold one string between them.
  AssetReader child(*f, {}, PathOf(key), *_errors, *_db);
  child._file = _file;
  return child;
}

// A bad element is reported and skipped while the rest are still read. Paths count positions in
// the file: after a bad "parts[1]" the next element is still "parts[2]".
void AssetReader::Array(std::string_view key, const std::function<void(AssetReader&)>& each) const {
  const eng::Json* f = Field(key);
  if (!f) return;
  if (!f->is_array()) {
    WrongType(key, "an array", *f);
    return;
  }
  for (std::size_t i = 0; i < f->size(); ++i) {
    const std::string path = PathOf(key) + "[" + std::to_string(i) + "]";
    if (!(*f)[i].is_object()) {
      // ErrorAt, since the path is already complete; Error would put this object's path in front
      // again.
      ErrorAt(path, "expected an object, got " + DescribeJson((*f)[i]));
      continue;
    }
    AssetReader child((*f)[i], {}, path, *_errors, *_db);
    child._file = _file;
    each(child);
  }
}

void AssetReader::Strings(std::string_view key,
                          const std::function<void(const std::string&, const std::string&)>& each) const {
  const eng::Json* f = Field(key);
  if (!f) return;
  if (!f->is_array()) {
    WrongType(key, "an array of names", *f);
    return;
  }
  for (std::size_t i = 0; i < f->size(); ++i) {
    const std::string path = PathOf(key) + "[" + std::to_string(i) + "]";
    if (!(*f)[i].is_string()) {
      ErrorAt(path, "expected a name, got " + DescribeJson((*f)[i]));
      continue;
    }
    // A bare string has no reader of its own to carry its path, so the callback is given it for
    // its own errors.
    each((*f)[i].get<std::string>(), path);
  }
}

void AssetReader::Error(std::string_view key, std::string message) const {
  ErrorAt(PathOf(key), std::move(message));
}

void AssetReader::ErrorAt(std::string path, std::string message) const {
  _errors->Add(*_file, std::move(path), std::move(message));
}

void AssetReader::Skip(std::string_view key) const { _read.emplace(key); }

// Looks only at this object's own keys; a misspelt key inside a nested object shows up when that
// child's Finish runs.
void AssetReader::Finish() const {
  if (!_json->is_object()) return;
  for (const auto& [key, value] : _json->items()) {
    if (key.starts_with("//") || _read.contains(key)) continue;
    Error(key, "unknown field (misspelt, or not used by this kind)");
  }
}

}  // namespace mk
