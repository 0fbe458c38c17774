// Folder.h: listing a folder for files with a given ending, and the program's own folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

// Names (not paths) of the regular files in folder whose name ends with suffix, compared
// without regard to case ("*.ini" is ListFolder(dir, ".ini")); sorted; empty when the folder
// cannot be read. Links, folders, FIFOs and devices are not listed.
std::vector<std::string> ListFolder(const std::string& folder, std::string_view suffix);

// Names of every entry in folder whose name ends with suffix, whatever its kind (folders, FIFOs
// and links included); sorted. For checks that must refuse an entry of a matching name that is
// no regular file rather than pass over it.
std::vector<std::string> ListFolderAnyKind(const std::string& folder, std::string_view suffix);

// The folder that holds the running executable (not the working folder), without a trailing slash.
std::string ProgramFolder();

// folder + "/" + name.
std::string JoinPath(std::string_view folder, std::string_view name);

}  // namespace core
