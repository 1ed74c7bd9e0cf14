// A staging helper over the preferences store: values are collected in three
// maps, one per type, and written to the store together by DataSave. Reads go
// straight to the store, so a staged value is not seen until it is saved.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

enum class DataType : int32_t { Int = 1, Float = 2, Str = 3 };

class DataIO {
public:
    DataIO() = delete;

    // The staged values. They live for the whole process, start empty, are
    // not loaded from the store and are not emptied by DataSave.
    static inline std::map<std::string, int32_t> DataInt;
    static inline std::map<std::string, float> DataFloat;
    static inline std::map<std::string, std::string> DataStr;

    // Stage a value under `key`, replacing one staged before. An absent
    // (std::nullopt) or empty key, or an absent text, is ignored.
    static void AddInt(const std::optional<std::string>& key, int32_t value);
    static void AddFloat(const std::optional<std::string>& key, float value);
    static void AddStr(const std::optional<std::string>& key, const std::optional<std::string>& str);

    // Unstages `key` from the map `type` names; other type values and
    // missing keys do nothing. The store is not touched.
    static void DataDel(const std::string& key, DataType type);
    // Empties all three maps; the store is not touched.
    static void DelAll();

    // Writes every staged integer, then every float, then every text to the
    // store (so a key staged in several maps ends up as its text), then saves
    // the store.
    static void DataSave();

    // The store's value under `key`; 0, 0 or "" when it holds none of that type.
    static int32_t ReadDataInt(const std::string& key);
    static float ReadDataFloat(const std::string& key);
    static std::string ReadDataStr(const std::string& key);
};
