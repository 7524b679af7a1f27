#pragma once
// A text asset as a grid of comma-separated fields, one row per line.

#include <optional>
#include <string>
#include <vector>

#include "engine/io/resources.h"

namespace Lumoworks::Framework {

using CsvMatrix = std::vector<std::vector<std::string>>;

namespace TextAssetExtension {

// The first line sets the number of columns; a final line feed ends the text. Without an asset:
// "CSV File is null." and an empty grid. Fields are neither quoted nor unescaped, so a line is
// refused, with its number and nothing returned, when it has fewer fields than the first line,
// more (a comma inside a field) or a field holding a quote.
std::optional<CsvMatrix> CreateCsvMatrix(const engine::TextAssetRef& textAsset);

}  // namespace TextAssetExtension

}  // namespace Lumoworks::Framework
