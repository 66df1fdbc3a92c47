/*
 * Checks how the blocks of a player's save count their changes and how a whole document of them is
 * written, read and cleared. The fixture's block references point into its document, so a value
 * set through a block appears in the next Write, and a Read shows in the block. Changes are
 * reported to the shared StorageManager, and Effect turns its version counter and force flags into
 * a short text. Reading must be all or nothing: a text that does not fit throws StorageError and
 * leaves the document as it was.
 */
#include "session/storage/storage_brisko.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_games.h"
#include "session/storage/storage_manager.h"
#include "session/storage/storage_mission.h"
#include "tests/support/engine_test.h"

namespace brisko {
namespace {

using Form = StorageDocument::Form;

class StorageBlocks : public EngineTest {
protected:
    // What `change` asks of the manager: "<changes counted>[ save][ upload]".
    static std::string Effect(const Action& change) {
        StorageManager& storage = StorageManager::Instance();
        // The flags stay set after earlier changes, so they are cleared first. The version is not
        // reset but compared with its value before the change.
        storage.SyncForce = storage.SyncForceRemote = false;
        const uint64_t before = storage.LocalVersion();
        change();
        return std::to_string(storage.LocalVersion() - before) + (storage.SyncForce ? " save" : "") +
               (storage.SyncForceRemote ? " upload" : "");
    }

    template <class Block>
    Block& Get() {
        // The cast is unchecked, so the block stored under kName must really be of the requested
        // type.
        return static_cast<Block&>(*document.Find(Block::kName));
    }

    // Must be declared before the references below, because members are initialised in this order
    // and Get looks into the document.
    StorageDocument document = StorageDocument::Standard();
    StorageCommon& common = Get<StorageCommon>();
    StorageBrisko& brisko = Get<StorageBrisko>();
    StorageMission& mission = Get<StorageMission>();
    StorageHome& home = Get<StorageHome>();
};

TEST_F(StorageBlocks, ChangesAreCountedAndSomeForceASave) {
    // The steps build on each other. Setting "a" again counts nothing and SetIfEmpty finds the
    // name filled, while an empty DefaultGame still differs from one never set. The first
    // FreeAvatarId() stores the value it returns, so only that read counts. Removing a missing key
    // or clearing an empty dictionary counts as a change, but loading from JSON does not.
    const std::pair<Action, std::string> steps[] = {
        {[&] { common.Name.Set("a"); }, "1"},
        {[&] { common.Name.Set("a"); }, "0"},
        {[&] { common.Name.SetIfEmpty("b"); }, "0"},
        {[&] { common.PlayerId.Set(7); }, "1 save"},
        {[&] { common.Marketing.Network.Set("n"); }, "1"},
        {[&] { brisko.DefaultGame.Set(""); }, "1"},
        {[&] { EXPECT_EQ(brisko.FreeAvatarId(), 1); }, "1"},
        {[&] { EXPECT_EQ(brisko.FreeAvatarId(), 1); }, "0"},
        {[&] { common.Extensions.Set("k", "v"); }, "1 save upload"},
        {[&] { common.Extensions.Set("k", "v"); }, "0"},
        {[&] { EXPECT_THROW(common.Extensions.Add("k", "w"), std::invalid_argument); }, "0"},
        {[&] { mission.DailyProgressDict.Add("k", 0); }, "1"},
        {[&] { EXPECT_FALSE(mission.DailyProgressDict.Remove("missing")); }, "1"},
        {[&] { mission.WeeklyProgressDict.Clear(); }, "1"},
        {[&] { mission.FromJsonString(R"({"_dailyMissionTag":3})"); }, "0"},
    };
    for (const auto& step : steps) EXPECT_EQ(Effect(step.first), step.second) << "step " << &step - steps;
}

TEST_F(StorageBlocks, AListCountsEveryChangeAndRefusesBadPositions) {
    // The list is created with kForceSave, so every counted change must also ask for a save.
    struct Block : StorageBase {
        StorageList<int> numbers{*this, "numbers", kForceSave};
    } block;
    auto& list = block.numbers;
    // Each step starts from the list the previous one left. Removing the absent 7 still counts,
    // but setting position 1 to the 9 it already holds does not.
    const std::tuple<Action, std::string, std::string> steps[] = {
        {[&] {
             // Three numbers added in one call count as one change.
             list.AddRange(std::vector{3, 1, 2});
         },
         "1 save", "[3,1,2]"},
        {[&] { list.Insert(1, 9); }, "1 save", "[3,9,1,2]"},
        {[&] { list.Set(1, 9); }, "0", "[3,9,1,2]"},
        {[&] { list.Sort(); }, "1 save", "[1,2,3,9]"},
        {[&] { list.Reverse(); }, "1 save", "[9,3,2,1]"},
        {[&] { list.Remove(7); }, "1 save", "[9,3,2,1]"},
        {[&] { EXPECT_THROW(list.RemoveRange(3, 2), std::out_of_range); }, "0", "[9,3,2,1]"},
        {[&] { list.RemoveAll([](int n) { return n % 3 == 0; }); }, "1 save", "[2,1]"},
        {[&] {
             // Converting gives a new list of another type, 2 / 2.0 = 1.0 and 1 / 2.0 = 0.5, and
             // leaves the original alone.
             EXPECT_EQ(list.ConvertAll([](int n) { return n / 2.0; }), (std::vector{1.0, 0.5}));
         },
         "0", "[2,1]"},
        {[&] { block.FromJsonString(R"({"numbers":[5]})"); }, "0", "[5]"},
        {[&] { block.Clear(); }, "1 save", "[]"},
    };
    for (const auto& [change, effect, json] : steps) {
        EXPECT_EQ(Effect(change), effect) << json;
        EXPECT_EQ(JsonText(list.Write(JsonNulls::Write)), json);
    }
}

TEST_F(StorageBlocks, TheThreeFormsDifferInNullsAndGameSaves) {
    // The key z stands before a on purpose: the upload must keep the order of the game's own text.
    home.Home.Set(R"({"z":1,"a":[2]})");
    mission.DailyProgressDict.Set("m1", 4);
    const Json local = *ParseJson(document.Write(Form::Local));
    const Json exported = *ParseJson(document.Write(Form::Export));
    const Json upload = *ParseJson(document.Write(Form::Upload));

    // The local form leaves out a value that was never set, while the export writes it as null.
    EXPECT_FALSE(local["StorageBrisko"].contains("_defaultGame"));
    EXPECT_TRUE(exported["StorageBrisko"].at("_defaultGame").is_null());
    EXPECT_EQ(local["StorageHome"]["home"], home.Home());
    EXPECT_EQ(JsonText(local["StorageTandri"]), R"({"tandri":""})");
    // The upload holds the game save as JSON itself, where the local form keeps it as a string. A
    // game without a save goes up as null.
    EXPECT_EQ(JsonText(upload["StorageHome"]), home.Home());
    EXPECT_TRUE(upload.at("StorageTandri").is_null());
    EXPECT_EQ(JsonText(upload["StorageMission"]),
              R"({"_latestOpenTime":0,"_dailyMissionTag":0,"_dailyProgressDict":{"m1":4},)"
              R"("_weeklyMissionTag":0,"_weeklyProgressDict":{}})");
}

TEST_F(StorageBlocks, EveryFormReadsBackAndClearEmptiesEverything) {
    // Clear leaves this field as an empty string and not as null, so the empty document to compare
    // with needs the same value.
    brisko.DefaultGame.Set("");
    const std::string empty = document.Write(Form::Export);
    // The largest 64-bit value would lose digits if it passed through a double. The negative
    // duration and the escaped quote and line break further down test other values that are easily
    // damaged.
    common.PlayerId.Set(UINT64_MAX);
    common.ActiveData.TotalActiveDays.Set(3);
    common.ConfigHub.Set("ads", std::make_shared<StorageConfigHub>());
    common.ConfigHub.At("ads")->Duration.Set(-1);
    brisko.DefaultGame.Set("home");
    home.Home.Set(R"({"name":"é\"\n"})");

    for (const Form form : {Form::Local, Form::Upload}) {
        StorageDocument copy = StorageDocument::Standard();
        copy.Read(document.Write(form), form);
        // Compared in the export form, which also shows values that are null.
        EXPECT_EQ(copy.Write(Form::Export), document.Write(Form::Export));
    }
    document.Clear();
    EXPECT_EQ(document.Write(Form::Export), empty);
}

TEST_F(StorageBlocks, TheCommonBlockMergesASectionWhileTheOthersAreReplaced) {
    common.Name.Set("kept");
    common.Extensions.Set("old", "1");
    brisko.EnterAppCount.Set(5);
    brisko.PlayTimeTotalSecondsDict.Set("home", 9);
    mission.DailyMissionTag.Set(2);
    home.Home.Set("{}");
    // In the common block a null name keeps the old one and the new extension joins the old,
    // giving two. The StorageBrisko section replaces its block, so the count it does not mention
    // falls back to 0. A null section leaves the mission block alone but empties the home save.
    document.Read(R"({"StorageCommon":{"name":null,"extensions":{"new":"2"},"abtests":null,"unknown":[]},
                      "StorageBrisko":{"_playTimeTotalSecondsDict":null},
                      "StorageMission":null,"StorageHome":null})",
                  Form::Upload);

    EXPECT_EQ(common.Name(), "kept");
    EXPECT_EQ(common.Extensions.size(), 2u);
    EXPECT_EQ(brisko.EnterAppCount(), 0);
    EXPECT_TRUE(brisko.PlayTimeTotalSecondsDict.empty());
    EXPECT_EQ(mission.DailyMissionTag(), 2u);
    EXPECT_EQ(home.Home(), "");
}

TEST_F(StorageBlocks, ADocumentThatDoesNotFitChangesNothing) {
    const std::string before = document.Write(Form::Export);
    // A valid change of name comes first, so a reader that applied sections one by one would leave
    // "changed" behind when a later one fails.
    const std::string start = R"({"StorageCommon":{"name":"changed"},)";
    // The number 4294967296 is one more than an unsigned 32-bit field can hold, and -1 is below
    // what the wallet accepts.
    for (const std::string& text :
         {std::string(), std::string("[]"), start, start + R"("StorageHome":"text"})",
          start + R"("StorageBrisko":7})", start + R"("StorageBrisko":{"diamondInWallet":-1}})",
          start + R"("StorageMission":{"_dailyMissionTag":4294967296}})",
          start + R"("StorageMission":{"_weeklyProgressDict":{"m":"many"}}})",
          start + R"("StorageMission":{"_dailyProgressDict":[]}})"}) {
        EXPECT_THROW(document.Read(text, Form::Upload), StorageError) << text;
        EXPECT_EQ(document.Write(Form::Export), before) << text;
    }
}

TEST_F(StorageBlocks, OnlyAGameSaveThatCanBeReadBackGoesUp) {
    // A game save must be exactly one JSON object. The text "{},{}" is two of them, and null or a
    // blank is none.
    for (const char* save : {"[]", "{", "{},{}", "null", " "}) {
        home.Home.Set(save);
        EXPECT_THROW(document.Write(Form::Upload), StorageError) << save;
    }
    // Each round wraps the save in one more object, adding six characters, until the parser itself
    // refuses the depth.
    for (std::string save = "{}"; ParseJson(save); save = R"({"a":)" + save + '}') {
        home.Home.Set(save);
        // Stays an empty document if Write refuses, so the check below has something valid to read
        // in that case too.
        std::string upload = "{}";
        try {
            upload = document.Write(Form::Upload);
        } catch (const StorageError&) {
            // Write may refuse only deep saves. After 83 wraps the text has 2 + 83 * 6 = 500
            // characters, so the first refusal allowed is at 84.
            EXPECT_GT(save.size(), 500u);
        }
        // Inside the document the save sits deeper than on its own, so one that parses alone may
        // no longer be readable there. Whatever Write lets through has to pass.
        EXPECT_NO_THROW(document.Check(upload, Form::Upload));
    }
}

}  // namespace
}  // namespace brisko
