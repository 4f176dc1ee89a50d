#pragma once
// A TCP relay between a client and the MariaDB server that cuts the session where a test says, as a
// network or a server that fails while a statement runs.
#include <atomic>
#include <thread>
#include <vector>

namespace tk::test {

// Relays between the client and the server on 127.0.0.1; armed, it cuts the session at the client's
// next statement: after the server has answered it (the answer never reaches the client) or before
// the server has it.
class CutRelay {
public:
    enum class Cut { None, AfterAnswer, BeforeServer };
    explicit CutRelay(int serverPort);
    ~CutRelay();
    CutRelay(const CutRelay&) = delete;
    CutRelay& operator=(const CutRelay&) = delete;
    // The port clients connect to.
    int port() const { return port_; }
    void cutNext(Cut cut) { cut_ = cut; }

private:
    struct Pair {
        int client, server;
        bool cutting = false;
    };
    void serve();
    int serverPort_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<Cut> cut_{Cut::None};
    std::atomic<bool> stop_{false};
    std::vector<Pair> pairs_;
    std::thread thread_;
};

}  // namespace tk::test
