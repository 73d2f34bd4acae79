// Version_Constants: the version texts of the program and of the files it
// describes.
#pragma once

#include <string_view>

namespace Version_Constants {

// Shown by the banner and the internal-error report.
constexpr std::string_view Version_String = "3.05 (960607)";

// The version line of the cross-reference file (16 characters).
constexpr std::string_view Xref_Version = "XREF v3.05      ";

// The version line of the library information file (16 characters), which
// this program never writes.
constexpr std::string_view Library_Version = "VEDO Lib v3.04  ";

} // namespace Version_Constants
