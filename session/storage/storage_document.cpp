/*
 * Combines the registered storage blocks into one JSON object and fills them from such an object
 * again, with the block names as its keys. Write walks the blocks in their order of registration;
 * Read and Check parse the text and hand it to Apply, which finds each block's member by name. The
 * upload form goes through a block's section methods, the other two through its plain Write and
 * Read.
 */
#include "session/storage/storage_document.h"

#include "session/storage/storage_brisko.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_games.h"
#include "session/storage/storage_mission.h"

namespace brisko {
namespace {

Json ParseDocument(std::string_view text) {
    auto document = ParseJson(text);
    if (!document || !document->is_object()) throw StorageError("the document is not a JSON object");
    return std::move(*document);
}

}  // namespace

StorageDocument StorageDocument::Standard() {
    return Of<StorageCommon, StorageHome, StorageVelmora, StorageTandri, StorageBrisko, StorageMission>();
}

StorageBase* StorageDocument::Find(std::string_view name) const {
    const auto found = std::ranges::find(blocks_, name, &Block::name);
    return found == blocks_.end() ? nullptr : found->value.get();
}

std::string StorageDocument::Write(Form form) const {
    const JsonNulls nulls = form == Form::Local ? JsonNulls::Omit : JsonNulls::Write;
    Json document = Json::object();
    for (const auto& [name, block] : blocks_)
        document.emplace(name, form == Form::Upload ? block->GetJsonValue() : block->Write(nulls));
    return JsonText(document);
}

void StorageDocument::Read(std::string_view text, Form form) {
    const Json document = ParseDocument(text);
    // The whole document is checked before any block is merged. In a single pass, a misfit in the
    // third block would throw with the first two already changed.
    Apply(document, form, true);
    Apply(document, form, false);
}

void StorageDocument::Check(std::string_view text, Form form) const {
    Apply(ParseDocument(text), form, true);
}

void StorageDocument::Apply(const Json& document, Form form, bool checkOnly) const {
    for (const auto& [name, block] : blocks_) {
        const auto member = document.find(name);
        // A block that the document lacks keeps its values, and members that match no block are
        // ignored.
        if (member == document.end()) continue;
        if (form == Form::Upload) {
            block->ReadSection(*member, checkOnly);
        } else {
            block->Read(*member, checkOnly ? StorageRead::Check : StorageRead::Merge);
        }
    }
}

void StorageDocument::Clear() {
    for (const Block& block : blocks_) block.value->Clear();
}

void StorageDocument::ResetToDefaults() {
    for (const Block& block : blocks_) block.value->Read(Json(), StorageRead::Replace);
}

}  // namespace brisko
