// FuzzSupport.h: what the fuzz targets share: a private folder for each fuzzing process (the
// system's temporary folder is pointed into it too, so a file left behind anywhere is seen), the
// settings the readers run with, and the check that turns a broken promise into a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/CIniSetting.h"

namespace fuzz {

// Made on first use and removed at exit: work/ for the targets' files, tmp/ as TMPDIR.
const std::string& WorkFolder();
const std::string& TempRoot();

// A folder of that name inside the work folder, made empty.
std::string FreshFolder(const std::string& name);
// Writes bytes to a file of the work folder (or of a folder in it) and returns its path.
std::string WriteWorkFile(const std::string& relativePath, std::string_view bytes);

// Every model and box type offered, all options on, the block of language selected.
CIniSetting Settings(int language);

// Ends the process with the message when the condition fails, so libFuzzer keeps the input.
void Require(bool condition, const char* what);

std::string_view AsText(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
