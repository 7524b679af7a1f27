// The settings record's command-line tool, in the editor's place: "validate FILE" prints the
// validator's report, "import CSV FILE" fills the record in FILE from a "Game Keys" sheet.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "framework/lumo_framework_settings.h"
#include "framework/lumo_framework_settings_import.h"
#include "framework/lumo_framework_settings_store.h"
#include "framework/settings_validator.h"

namespace {

using namespace Lumoworks::Framework;

void PrintHelp() {
    std::printf(
        "Usage: settings_tool validate FILE\n"
        "       settings_tool import CSV FILE\n"
        "\n"
        "validate  prints the validator's report on the settings record in FILE (JSON); exits 1\n"
        "          when the record is invalid.\n"
        "import    fills the record in FILE from the \"Game Keys\" sheet CSV and writes FILE back\n"
        "          in one piece; every member the import does not fill keeps its value. A sheet\n"
        "          that is missing or refused changes nothing and exits 1.\n"
        "\n"
        "The sheet: a header line, then one row per line with at least these columns:\n"
        "  1 Type      the marker below that the row's Type contains\n"
        "  2 Data      which value of that kind (the word below that it contains)\n"
        "  3 Platform  \"Android\" for Android; anything else is iPhone\n"
        "  4 Value     the id, key or token\n"
        "Every line has as many fields as the header. Fields are not quoted: a field with a quote\n"
        "or a comma inside is refused with its line number. A looked-up field that no row matches\n"
        "gets no string. Event tokens: the rows of one Data make one token; the record's old list\n"
        "keeps its indexes by position, new entries get 0.\n"
        "\n"
        "%-22s %-34s %s\n",
        "Type marker", "Data", "fills");
    // The rows come from the importer's own marker list, so the help follows it when markers
    // change. The widths 22 and 34 must match those of the heading line above for the columns to
    // line up.
    for (const auto& marker : SettingsImport::SheetMarkers())
        std::printf("%-22s %-34s %s\n", marker.type.c_str(), marker.data.c_str(),
                    marker.fills.c_str());
}

// Returns 2, so that a script can tell a wrong call from a failed run, which gives 1.
int Usage() {
    std::fprintf(stderr,
                 "settings_tool: expected \"validate FILE\" or \"import CSV FILE\" "
                 "(--help for more)\n");
    return 2;
}

// The record's JSON document; nothing (said on stderr) when FILE cannot be read or is no object.
std::optional<nlohmann::ordered_json> ReadDocument(const std::string& path) {
    std::string error;
    std::optional<std::string> text = engine::files::Read(path, &error);
    if (!text) {
        std::fprintf(stderr, "settings_tool: cannot read %s: %s\n", path.c_str(), error.c_str());
        return std::nullopt;
    }
    // With exceptions turned off, malformed text yields a discarded value. That is no object
    // either, so broken JSON and, say, a top-level array both end in the message below. The
    // ordered type keeps the members in file order for when Import writes them back.
    auto document = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        std::fprintf(stderr, "settings_tool: %s is not a JSON object\n", path.c_str());
        return std::nullopt;
    }
    return document;
}

// Builds the settings from a converted copy, so the caller's document keeps its content and order.
// The name is taken from the file: "conf/game.json" gives "game", which Validate puts at the head
// of the report call.
LumoFrameworkSettings ReadSettings(const nlohmann::ordered_json& document,
                                   const std::string& path) {
    LumoFrameworkSettings settings;
    ReadFrameworkSettings(nlohmann::json(document), settings, SecretFields::Read);
    settings.name = std::filesystem::path(path).stem().string();
    return settings;
}

// Status 1 covers both a record that cannot be read and one found invalid; the first is explained
// on stderr, the second by the report on stdout.
int Validate(const std::string& path) {
    std::optional<nlohmann::ordered_json> document = ReadDocument(path);
    if (!document) return 1;
    LumoFrameworkSettings settings = ReadSettings(*document, path);
    const ValidationResult result = SettingsValidator::Validate(settings);
    std::string report = ValidationReport(settings.name, result);
    if (report.back() != '\n') report += '\n';
    // Uses fputs because the report is data: a percent sign in it would be taken as a conversion
    // by printf.
    std::fputs(report.c_str(), stdout);
    return result.IsValid() ? 0 : 1;
}

// The record is held twice: as settings, which the sheet is parsed into, and as the document,
// which is written back. FILE is touched only by the last step, so each earlier return leaves it
// as it was.
int Import(const std::string& csvPath, const std::string& path) {
    std::optional<nlohmann::ordered_json> document = ReadDocument(path);
    if (!document) return 1;
    LumoFrameworkSettings settings = ReadSettings(*document, path);
    // An unreadable sheet is reported but does not return here; ParseFromCsv below still decides
    // whether the run goes on.
    if (std::optional<std::string> text = engine::files::Read(csvPath))
        settings.csvFile = std::make_shared<engine::TextAsset>(
            engine::TextAsset{std::filesystem::path(csvPath).filename().string(), *text});
    else
        std::fprintf(stderr, "settings_tool: cannot read %s\n", csvPath.c_str());
    if (!settings.ParseFromCsv()) {
        std::fprintf(stderr, "settings_tool: nothing imported; %s is unchanged\n", path.c_str());
        return 1;
    }
    // Only the imported fields are copied into the document read from FILE. Writing out the
    // settings instead could lose members that they do not carry.
    SettingsImport::WriteImportedFields(settings, *document);
    std::string error;
    // Indents by two spaces and ends the text with a newline, which dump does not add.
    if (!engine::files::WriteAtomic(path, document->dump(2) + "\n", &error)) {
        std::fprintf(stderr, "settings_tool: cannot write %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    // Comes after the write has succeeded, so this line on stdout means that FILE holds the new
    // values.
    std::printf("Imported %s into %s\n", csvPath.c_str(), path.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Drops the program name, so the sizes below count only what was typed: two words for
    // validate, three for import.
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help is recognised only as the sole argument; in "validate --help" the second word is taken
    // as a file name.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        PrintHelp();
        return 0;
    }
    if (args.size() == 2 && args[0] == "validate") return Validate(args[1]);
    if (args.size() == 3 && args[0] == "import") return Import(args[1], args[2]);
    return Usage();
}
