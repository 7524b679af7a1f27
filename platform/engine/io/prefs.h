#pragma once
// The preference store: int, float and string values by key, kept in a JSON file in the
// persistent data folder. Loaded on first use; written by Save() and when the application quits.

#include <string>

namespace engine {

class PlayerPrefs {
  public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    // The file: "prefs.json" in the persistent data folder.
    static std::string filePath();
    // Forgets what is in memory; the next use reads the file again.
    static void Unload();
};

}  // namespace engine
