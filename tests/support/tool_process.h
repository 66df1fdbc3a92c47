// A program of tools/ in a process of its own, which takes commands and gives reports as lines of JSON,
// each an object of one member: its kind.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/base/json.h"

namespace brisko {

class ToolProcess {
public:
    // The path of a file of tools/.
    static std::string Tool(const std::string& name);

    // `arguments` begin with the program, which is looked for on the path. Returns once the first report
    // has come; throws with `hint` if none does.
    ToolProcess(std::vector<std::string> arguments, const std::string& hint);
    ToolProcess(const ToolProcess&) = delete;
    // Closes its input, which ends it, and waits for that.
    ~ToolProcess();

    void Command(const std::string& name, const Json& value = {});
    // The reports of that kind so far, oldest first.
    std::vector<Json> Reports(const std::string& kind);

private:
    bool Receive(int flags);

    pid_t process_ = 0;
    int channel_ = -1;
    std::string output_;
};

}  // namespace brisko
