#pragma once
// The sub-commands of mpop. Each takes the arguments after its name and returns the exit
// status: 0 done, 1 a negative answer (images differ, operator failed), 2 bad input.

#include <string>
#include <vector>

namespace mpop {

constexpr int kExitOk = 0;
constexpr int kExitNegative = 1;
constexpr int kExitError = 2;

int commandGen(const std::vector<std::string>& args);
int commandRun(const std::vector<std::string>& args);
int commandDiff(const std::vector<std::string>& args);
int commandStat(const std::vector<std::string>& args);
int commandPreset(const std::vector<std::string>& args);
int commandChain(const std::vector<std::string>& args);
int commandCatalogue(const std::vector<std::string>& args);
int commandCube(const std::vector<std::string>& args);
int commandMask(const std::vector<std::string>& args);
int commandPainter(const std::vector<std::string>& args);
int commandTexture(const std::vector<std::string>& args);
int commandCm(const std::vector<std::string>& args);
int commandCmMask(const std::vector<std::string>& args);
// The user textures' database files (mpop tdb check / write / read).
int commandTdb(const std::vector<std::string>& args);
// The 18 grain pictures of the texture slots 900-917 into a folder (mpop texture write-grain).
int writeGrainPictures(const std::string& directory);

// A whole number within lo..hi, or a finite number, spelled out whole; false leaves value.
bool parseInt(const std::string& text, long long lo, long long hi, long long& value);
bool parseFloat(const std::string& text, float& value);
// The parts of a comma-separated list, empty ones included.
std::vector<std::string> splitCommas(const std::string& text);

// Prints "mpop: " and the message to standard error and returns kExitError.
int fail(const std::string& message);

// True when path is a regular, readable file holding a preset's keys (an operator group or the
// preset's name, category, search tag or time stamp); otherwise false with the reason in error.
// The program's reader takes any file as a preset with defaults, which would hide a wrong path.
bool isPresetFile(const std::string& path, std::string& error);

} // namespace mpop
