#pragma once
// The library's own folder for what it keeps between calls and runs: $XDG_DATA_HOME/ormelmobileutil
// (or ~/.local/share/ormelmobileutil), made on first use, readable by its owner only.
#include <string>

namespace omu {

// The folder with a trailing "/", or "" when it cannot be made.
std::string library_folder();

// A new file in the library's folder holding `text`, readable by its owner only; its path, or ""
// when it cannot be written. `stem` starts its name.
std::string write_private_file(const std::string &stem, const std::string &text);

} // namespace omu
