// The name of the temporary that a file is written to before it replaces its target.
#pragma once

#include <cstddef>
#include <string>

// The longest file name that the usual file systems accept, in bytes (NAME_MAX on Linux; 255
// UTF-16 units on NTFS, which 255 bytes of UTF-8 never exceed).
inline constexpr std::size_t kLongestFileName = 255;

// ".NAME.quillmoth-NNNNNN.tmp" beside a target named NAME, with NNNNNN the last six digits of
// `number`. NAME is shortened, never inside a UTF-8 character, so that the whole fits in
// kLongestFileName bytes.
std::string TemporaryName(const std::string& targetName, unsigned number);
