// The kind of a data value: decides how its text is added to and read.
#pragma once

namespace mk {

enum class DataValueTypes {
  Int = 0,     // whole number, never negative after a calculation
  Float = 1,   // decimal with ".", never negative after a calculation
  String = 2,  // any text, replaced as given
  Bool = 3,    // "True" or "False"; "True", "1" and "T" read as true
};

}  // namespace mk
