// The empty patch and name extraction.
#include "patch.h"

#include <algorithm>

namespace {
constexpr char kEmptyName[CPatch::kNameLength + 1] = "Empty       ";
}  // namespace

CPatch::CPatch() : bytes_{} { std::copy(kEmptyName, kEmptyName + kNameLength, bytes_.begin()); }

std::string CPatch::GetName() const {
  const auto nameEnd = bytes_.begin() + kNameLength;
  return std::string(bytes_.begin(), std::find(bytes_.begin(), nameEnd, 0));
}
