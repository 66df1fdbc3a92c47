// One nginx worker on a free loopback port, serving a folder: the peer of the app's file server.
#pragma once

#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "platform/base/files.h"
#include "platform/net/http_listener.h"
#include "tests/support/temp_folder.h"

namespace brisko {

class Nginx {
public:
    // Its configuration, logs and scratch files go into `folder`, which holds `root`.
    Nginx(const TempFolder& folder, const fs::path& root)
        : command_(fmt::format("PATH=$PATH:/usr/sbin nginx -p {}/ -c nginx.conf -e error.log",
                               folder.Path().string())) {
        // The worker may run as another user.
        for (fs::path path = root; path.has_relative_path(); path = path.parent_path()) {
            fs::permissions(path, fs::perms::others_exec | fs::perms::others_read, fs::perm_options::add);
            if (path == folder.Path()) break;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root))
            fs::permissions(entry.path(), fs::perms::others_read | fs::perms::others_exec,
                            fs::perm_options::add);
        folder.Write("nginx.conf", fmt::format(R"(worker_processes 1; pid nginx.pid; events {{}}
            http {{
                include /etc/nginx/mime.types;
                access_log off; sendfile on; tcp_nopush on; keepalive_requests 100000000;
                client_body_temp_path tmp; proxy_temp_path tmp; fastcgi_temp_path tmp;
                uwsgi_temp_path tmp; scgi_temp_path tmp;
                server {{ listen 127.0.0.1:{}; root {}; }}
            }})",
                                               port, root.string()));
        running_ = std::system(command_.c_str()) == 0;
    }
    ~Nginx() {
        if (running_) std::ignore = std::system((command_ + " -s stop").c_str());
    }

    bool Running() const { return running_; }
    std::string Url(const std::string& path) const {
        return fmt::format("http://127.0.0.1:{}/{}", port, path);
    }

    const int port = HttpListener(0, {}).Port();

private:
    std::string command_;
    bool running_;
};

}  // namespace brisko
