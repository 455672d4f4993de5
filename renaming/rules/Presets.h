#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Rules.h"
#include "RulesFile.h"
#include "platform/CallResult.h"
#include "platform/ConfigFiles.h"

namespace tobrelk::renaming::rules {

// Why a preset is not loaded, saved or removed.
enum class PresetError : std::uint8_t {
    None,
    // Not a name a preset can have: empty, starting with a dot, holding "/" or a control
    // character, not UTF-8, or too long for a file's name.
    BadName,
    // There is no such preset, or no chain was kept.
    Missing,
    // A call failed: `system` says why.
    SystemError,
    // The file is refused for what it is: `refusal` says why.
    Refused,
    // The file is no chain of rules, or a damaged one: `damage` says why.
    Damaged,
};

struct PresetProblem {
    PresetError error = PresetError::None;
    platform::SystemError system{};
    platform::FileRefusal refusal = platform::FileRefusal::None;
    RulesFileProblem damage{};
    bool operator==(const PresetProblem&) const = default;
};

struct PresetLoading {
    // Empty unless loaded.
    RuleChain chain;
    PresetProblem problem;
};

// Whether `name` can name a preset.
bool isPresetName(std::string_view name);

// The saved chains of rules, each a rules file named after its preset in "presets" under a
// directory, and the chain used last beside them, kept for the next time.
class Presets {
  public:
    explicit Presets(std::string directory = platform::configDirectory());

    // Their names, in the order of their bytes; files whose names no preset can have left out.
    platform::CallResult<std::vector<std::string>> names() const;
    PresetLoading load(std::string_view name) const;
    // Replaces a preset of the same name.
    PresetProblem save(std::string_view name, const RuleChain& chain) const;
    // A preset already gone is no problem.
    PresetProblem remove(std::string_view name) const;

    // Missing when none was kept.
    PresetLoading loadLast() const;
    PresetProblem keepLast(const RuleChain& chain) const;

  private:
    platform::ConfigFiles presets_;
    platform::ConfigFiles directory_;
};

}  // namespace tobrelk::renaming::rules
