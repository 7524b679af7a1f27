/*
 * Turns a sheet into typed rows by way of a text matrix, dropping the header and refusing a sheet
 * whose header has too few columns.
 */
#include "framework/lumo_csv_parser.h"

#include <fmt/format.h>

#include "framework/lumo_log.h"
#include "framework/text_asset_extension.h"

namespace Lumoworks::Framework {

namespace {

constexpr const char* TAG = "LumoCsvParser";
constexpr size_t kColumns = 4;

std::string TrimCarriageReturns(const std::string& text) {
    const size_t first = text.find_first_not_of('\r');
    // Without this, text made only of carriage returns would make substr throw, as npos lies past
    // its end.
    if (first == std::string::npos) return {};
    // For "\rabc\r" the first kept index is 1 and the last is 3, which gives length 3 and "abc".
    return text.substr(first, text.find_last_not_of('\r') - first + 1);
}

}  // namespace

std::optional<std::vector<GameKeysData>> LumoCsvParser::Parse(const engine::TextAssetRef& asset) {
    std::optional<CsvMatrix> matrix = TextAssetExtension::CreateCsvMatrix(asset);
    if (!matrix || matrix->empty()) return std::nullopt;
    if (matrix->front().size() < kColumns) {
        LumoLog::LogE(TAG, fmt::format("{} has {} columns; a sheet needs Type, Data, Platform and "
                                       "Value",
                                       asset->name, matrix->front().size()));
        return std::nullopt;
    }
    std::vector<GameKeysData> rows;
    // Row 0 is the header. A sheet with nothing below it yields an empty list, not nullopt.
    for (size_t i = 1; i < matrix->size(); ++i) {
        const auto& fields = (*matrix)[i];
        // The search is case-sensitive and matches anywhere in the field; an empty platform counts
        // as iPhone.
        rows.push_back({fields[0], fields[1],
                        fields[2].find("Android") != std::string::npos
                            ? engine::RuntimePlatform::Android
                            : engine::RuntimePlatform::IPhonePlayer,
                        TrimCarriageReturns(fields[3])});
    }
    return rows;
}

}  // namespace Lumoworks::Framework
