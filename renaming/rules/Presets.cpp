/*
 * Maps preset names to rules files and reports what goes wrong as one PresetProblem. load, save
 * and remove each put the caller's name through isPresetName before any file is touched, and
 * names() drops files whose names fail the same check. The chain used last shares the reading and
 * writing helpers, but has a fixed file name in the parent directory, outside the one that names()
 * lists.
 */
#include "Presets.h"

#include <cerrno>
#include <utility>

#include "NameEdits.h"
#include "renaming/BareName.h"
#include "renaming/TextCheck.h"

namespace tobrelk::renaming::rules {
namespace {

constexpr std::string_view kSuffix = ".json";
constexpr char kLastChain[] = "last-rules.json";

std::string fileNameOf(std::string_view preset) {
    return std::string(preset) + std::string(kSuffix);
}

// ENOENT is picked out before other errors, so that a file that isn't there gives Missing rather
// than SystemError. The chain is filled only when readRules returns one; on each other path it
// stays empty.
PresetLoading loadFile(const platform::ConfigFiles& files, const std::string& name) {
    PresetLoading loading;
    const platform::FileReading reading = files.read(name, kMostRulesFileBytes);
    if (reading.error.number() == ENOENT) {
        loading.problem.error = PresetError::Missing;
    } else if (reading.error) {
        loading.problem = {PresetError::SystemError, reading.error};
    } else if (reading.refusal != platform::FileRefusal::None) {
        loading.problem = {PresetError::Refused, {}, reading.refusal};
    } else {
        auto read = readRules(reading.bytes);
        if (auto* damage = std::get_if<RulesFileProblem>(&read)) {
            loading.problem = {PresetError::Damaged, {}, {}, std::move(*damage)};
        } else {
            loading.chain = std::get<RuleChain>(std::move(read));
        }
    }
    return loading;
}

// An error of zero gives a default PresetProblem, whose error is None: that is how save, remove
// and keepLast report success.
PresetProblem failedCall(platform::SystemError error) {
    if (!error) return {};
    return {PresetError::SystemError, error};
}

}  // namespace

bool isPresetName(std::string_view name) {
    QString characters;
    // The name is checked with its suffix on, as the five bytes of ".json" count towards the file
    // name's length. Of decodeName only the verdict matters; the decoded text is dropped.
    return !name.empty() && !name.starts_with('.') && !holdsControlCharacter(name) &&
           bareNameError(fileNameOf(name)) == 0 && decodeName(name, characters);
}

// Members are initialised in the order they are declared, so presets_ copies the path before
// directory_ moves it away; declaring them the other way round would build presets_ from a
// moved-from string.
Presets::Presets(std::string directory)
    : presets_(directory + "/presets"), directory_(std::move(directory)) {}

platform::CallResult<std::vector<std::string>> Presets::names() const {
    const auto files = presets_.names(kSuffix);
    if (!files) return files.error();
    std::vector<std::string> names;
    for (const std::string& file : files.value()) {
        // "rock.json" is 9 bytes, so the first 4 are kept: "rock". A file called just ".json"
        // leaves an empty name, which isPresetName turns down.
        std::string name = file.substr(0, file.size() - kSuffix.size());
        if (isPresetName(name)) names.push_back(std::move(name));
    }
    return names;
}

PresetLoading Presets::load(std::string_view name) const {
    if (!isPresetName(name)) return {{}, {PresetError::BadName}};
    return loadFile(presets_, fileNameOf(name));
}

PresetProblem Presets::save(std::string_view name, const RuleChain& chain) const {
    if (!isPresetName(name)) return {PresetError::BadName};
    return failedCall(presets_.write(fileNameOf(name), formatRules(chain)));
}

PresetProblem Presets::remove(std::string_view name) const {
    if (!isPresetName(name)) return {PresetError::BadName};
    return failedCall(presets_.remove(fileNameOf(name)));
}

PresetLoading Presets::loadLast() const {
    return loadFile(directory_, kLastChain);
}

PresetProblem Presets::keepLast(const RuleChain& chain) const {
    return failedCall(directory_.write(kLastChain, formatRules(chain)));
}

}  // namespace tobrelk::renaming::rules
