// A generation host that remembers what it was asked to show and store.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "generate/generation_host.h"

class CRecordingHost final : public CGenerationHost {
 public:
  enum class Kind { Warning, Information };
  struct Message {
    Kind kind;
    std::string text;
  };

  void ShowWarning(const std::string& text) override { messages.push_back({Kind::Warning, text}); }
  void ShowInformation(const std::string& text) override {
    messages.push_back({Kind::Information, text});
  }
  void WriteProfileString(const std::string& section, const std::string& key,
                          const std::string& value) override {
    profile[{section, key}] = value;
    profileWrites.push_back(key);
  }

  std::string Value(const std::string& section, const std::string& key) const {
    const auto found = profile.find({section, key});
    return found == profile.end() ? std::string() : found->second;
  }

  std::vector<Message> messages;
  std::map<std::pair<std::string, std::string>, std::string> profile;
  std::vector<std::string> profileWrites;
};

// The command showed exactly one message, the warning `text`, and remembered nothing.
inline void ExpectOnlyWarning(const CRecordingHost& host, const std::string& text) {
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, CRecordingHost::Kind::Warning);
  EXPECT_EQ(host.messages[0].text, text);
  EXPECT_TRUE(host.profileWrites.empty());
}
