/*
 * Turns a text asset into rows of comma-separated fields and refuses input that plain splitting
 * cannot handle. The same Split cuts text into lines and lines into fields, and the first line
 * fixes the column count. A null asset gives an empty matrix, while refused content gives no
 * value.
 */
#include "framework/text_asset_extension.h"

#include <fmt/format.h>

#include "framework/lumo_log.h"

namespace Lumoworks::Framework::TextAssetExtension {

namespace {

constexpr const char* TAG = "TextAssetExtension";

// Keeps empty parts and returns at least one: "a,,b" gives three parts, and empty text gives a
// single empty one.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

std::optional<CsvMatrix> CreateCsvMatrix(const engine::TextAssetRef& textAsset) {
    if (!textAsset) {
        LumoLog::LogE(TAG, "CSV File is null.");
        return CsvMatrix{};
    }
    std::vector<std::string> lines = Split(textAsset->text, '\n');
    // A final newline leaves an empty last line, and just one is dropped. "a,b\n" gives one row;
    // "a,b\n\n" still has an empty second line, whose one field does not match two columns, so the
    // file is refused.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    CsvMatrix matrix;
    size_t columns = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> fields = Split(lines[i], ',');
        if (i == 0) columns = fields.size();
        const size_t lineNumber = i + 1;
        if (fields.size() != columns) {
            LumoLog::LogE(TAG, fmt::format("Line {} of {} has {} fields where the first line has "
                                           "{}; {}",
                                           lineNumber, textAsset->name, fields.size(), columns,
                                           fields.size() < columns
                                               ? "nothing is imported"
                                               : "a field with a comma inside is refused"));
            return std::nullopt;
        }
        for (size_t f = 0; f < fields.size(); ++f)
            if (fields[f].find('"') != std::string::npos) {
                LumoLog::LogE(TAG, fmt::format("Line {} of {}: field {} holds a quote; quoted "
                                               "fields are refused",
                                               lineNumber, textAsset->name, f + 1));
                return std::nullopt;
            }
        matrix.push_back(std::move(fields));
    }
    return matrix;
}

}  // namespace Lumoworks::Framework::TextAssetExtension
