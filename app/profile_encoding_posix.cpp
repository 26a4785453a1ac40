// Elsewhere the profile is ours, and always UTF-8: there is no code page to fall back on.
#include "app/profile_encoding.h"

std::optional<std::string> SystemCodePageAsUtf8(std::string_view) { return std::nullopt; }
