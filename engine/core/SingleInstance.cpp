#include "engine/core/SingleInstance.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace eng {

std::string ManagerTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
  std::string name = status == 0 && readable ? readable.get() : type.name();
  if (const std::size_t colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  return name;
}

namespace {

constexpr std::string_view kBareMark = ": a bare one is made with construction defaults; ";

}  // namespace

void WarnBareInstance(const std::string& name) {
  Log::Warning("No " + name + " in the scene" + std::string(kBareMark) +
               "add it to the scene's manager manifest");
}

bool IsBareInstanceWarning(std::string_view text) { return text.find(kBareMark) != std::string_view::npos; }

}  // namespace eng
