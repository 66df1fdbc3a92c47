// Fills the feature tables at start-up, from the backend where it answers in time.
#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "gamecentre/tables/config_table.h"

namespace brisko {

class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    // Does its work once.
    void Init();
    // True before Init, too.
    bool IsFinished() const;
    // Gives every table that is still missing its packaged copy; a later answer is ignored.
    void OnConfigShouldReady();

private:
    struct Task {
        std::string route;
        Config::IBaseConfigManger* table;
        bool finished = false;

        void UseLocal();
    };

    void Start(Task& task);

    std::vector<Task> tasks_;
};

}  // namespace brisko
