// Writing a whole install root: the data files, the game's folders and the setup file.
#pragma once

#include <string>

inline constexpr const char* SetupFileName = "vellorama-setup.ini";

// Writes every data file under `root` (created when missing), the empty folders for saved games,
// scenarios and track designs, and a setup file that names `root` as the install and source
// root. The same bytes every time. False, with the reason in `error`, when a file cannot be made.
bool GenerateInstallRoot(const std::string& root, std::string& error);
