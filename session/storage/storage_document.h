// The registered storage blocks, and the JSON document that they make up together.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "session/storage/storage_base.h"

namespace brisko {

// Needs no engine, except for Clear.
class StorageDocument {
public:
    enum class Form {
        Local,   // Each block as it is, without nulls.
        Export,  // The same with nulls.
        Upload,  // Each block's section: a game's save is an object rather than a text.
    };

    // The six blocks of the app.
    static StorageDocument Standard();

    template <class... Blocks>
    static StorageDocument Of() {
        StorageDocument document;
        (document.blocks_.push_back({Blocks::kName, std::make_unique<Blocks>()}), ...);
        return document;
    }

    StorageBase* Find(std::string_view name) const;

    // Throws StorageError for the upload form when a game's save is no JSON object.
    std::string Write(Form form) const;

    // Any bytes may be given. A document that does not fit throws StorageError and changes nothing.
    void Read(std::string_view text, Form form);
    void Check(std::string_view text, Form form) const;

    // Empty values, counting the changes.
    void Clear();
    // The values of new blocks, without counting.
    void ResetToDefaults();

private:
    struct Block {
        std::string_view name;
        std::unique_ptr<StorageBase> value;
    };

    void Apply(const Json& document, Form form, bool checkOnly) const;

    std::vector<Block> blocks_;
};

}  // namespace brisko
