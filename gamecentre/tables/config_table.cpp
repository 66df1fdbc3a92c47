/*
 * Loads a table's text from the packaged resource and parses it, keeping the old rows when the
 * text can't be used.
 */
#include "gamecentre/tables/config_table.h"

#include "framework/core/debug_util.h"
#include "platform/engine/resources.h"

namespace brisko::Config {

std::string IBaseConfigManger::LoadLocalJsonConfig() const {
    return Resources::Read(resourcePath_ + ".json").value_or("");
}

bool IBaseConfigManger::TryParse(std::string_view text) {
    if (text.empty()) {
        DebugUtil::LogError("No text for {}", resourcePath_);
        return false;
    }
    try {
        const auto table = ParseJson(text);
        if (!table || !table->is_object()) throw JsonMismatch("not a JSON object");
        Replace(*table);
        // Set only after Replace returns, and not cleared by a later failure, since the earlier
        // rows are then still in place.
        parsed_ = true;
        return true;
    } catch (const JsonMismatch& error) {
        DebugUtil::LogError("Parse {} error! {}", resourcePath_, error.what());
        return false;
    }
}

}  // namespace brisko::Config
