// The storage blocks of the hosted games: each holds one save, as the game handed it over.
#pragma once

#include "session/storage/storage_field.h"

namespace brisko {

// In the cloud save the text is unfolded into the JSON object that it spells.
class StorageGame : public StorageBase {
public:
    Json GetJsonValue() const override;
    void ReadSection(const Json& section, bool checkOnly) override;

protected:
    explicit StorageGame(std::string_view key) : save_(*this, key) {}

    StorageField<std::string> save_;
};

class StorageHome final : public StorageGame {
public:
    static constexpr std::string_view kName = "StorageHome";
    StorageHome() : StorageGame("home") {}

    StorageField<std::string>& Home = save_;
};

class StorageVelmora final : public StorageGame {
public:
    static constexpr std::string_view kName = "StorageVelmora";
    StorageVelmora() : StorageGame("velmora") {}

    StorageField<std::string>& Velmora = save_;
};

class StorageTandri final : public StorageGame {
public:
    static constexpr std::string_view kName = "StorageTandri";
    StorageTandri() : StorageGame("tandri") {}

    StorageField<std::string>& Tandri = save_;
};

}  // namespace brisko
