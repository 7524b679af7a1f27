#pragma once
// Compares dotted version texts ("1.2.10") piece by piece as numbers.

#include <string>
#include <vector>

namespace Lumoworks::Framework::LumoVersionUtils {

// -1 when a is older than b, 1 when newer, 0 when equal or when either text is empty. Missing
// pieces count as 0, so "1.2" equals "1.2.0".
int CompareVersions(const std::string& a, const std::string& b);

// The pieces between the dots, every "_internal" removed first. Each piece is read as a 32-bit
// integer, independently of the locale: surrounding blanks, a leading or trailing sign or
// parentheses, "," group separators and an exponent are accepted; a piece that does not read
// (or does not fit) gives 0.
std::vector<int> VersionStringToInts(const std::string& version);

// The piece at the index; 0 beyond the end.
int VersionPiece(const std::vector<int>& ints, int index);

// Plain text equality.
bool IsEqualVersion(const std::string& a, const std::string& b);

}  // namespace Lumoworks::Framework::LumoVersionUtils
