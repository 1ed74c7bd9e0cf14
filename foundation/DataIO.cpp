/*
 * Guards the staging calls and passes saves and reads on to the preferences store. The Add and
 * delete methods change only the maps, which DataSave later walks.
 */
#include "foundation/DataIO.h"

#include "engine/core/Preferences.h"

namespace {
// The presence test comes first because reading through an empty optional is undefined.
bool IsUsable(const std::optional<std::string>& key) { return key && !key->empty(); }
}  // namespace

void DataIO::AddInt(const std::optional<std::string>& key, int32_t value) {
    if (IsUsable(key)) DataInt[*key] = value;
}

void DataIO::AddFloat(const std::optional<std::string>& key, float value) {
    if (IsUsable(key)) DataFloat[*key] = value;
}

// An absent text leaves an earlier staged value in place, whereas an empty text is staged and
// replaces it.
void DataIO::AddStr(const std::optional<std::string>& key, const std::optional<std::string>& str) {
    if (IsUsable(key) && str) DataStr[*key] = *str;
}

void DataIO::DataDel(const std::string& key, DataType type) {
    switch (type) {
        case DataType::Int: DataInt.erase(key); break;
        case DataType::Float: DataFloat.erase(key); break;
        case DataType::Str: DataStr.erase(key); break;
    }
}

void DataIO::DelAll() {
    DataInt.clear();
    DataFloat.clear();
    DataStr.clear();
}

// Nothing is removed from the store here: after "a" = 1 is staged and saved, DelAll and another
// save still leave 1 in the store.
void DataIO::DataSave() {
    for (const auto& [key, value] : DataInt) Engine::Preferences::SetInt(key, value);
    for (const auto& [key, value] : DataFloat) Engine::Preferences::SetFloat(key, value);
    for (const auto& [key, value] : DataStr) Engine::Preferences::SetString(key, value);
    Engine::Preferences::Save();
}

int32_t DataIO::ReadDataInt(const std::string& key) { return Engine::Preferences::GetInt(key, 0); }

float DataIO::ReadDataFloat(const std::string& key) { return Engine::Preferences::GetFloat(key, 0.0f); }

std::string DataIO::ReadDataStr(const std::string& key) { return Engine::Preferences::GetString(key, ""); }
