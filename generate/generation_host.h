// What the generation command needs from the world around it: a voice and a memory.
#pragma once

#include <string>

class CGenerationHost {
 public:
  virtual ~CGenerationHost() = default;

  virtual void ShowWarning(const std::string& text) = 0;
  virtual void ShowInformation(const std::string& text) = 0;
  virtual void WriteProfileString(const std::string& section, const std::string& key,
                                  const std::string& value) = 0;
};
