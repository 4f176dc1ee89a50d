#pragma once
// A TCP relay between a client and the MariaDB server that cuts the session where a test says, as a
// network or a server that fails while a statement runs.
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace tk {
struct DbTarget;
}

namespace tk::test {

// Relays between the client and the server on 127.0.0.1; armed, it cuts the session at the client's
// next statement: after the server has answered it (the answer never reaches the client), before
// the server has it, as soon as the server has it (while the server still works on it), or it stalls
// there: the statement stays in the relay and nothing more passes either way, without a reset or a
// close, as a network that drops everything (until the relay ends); StallAfterServer stalls once the
// server has the statement, so that the server works on it and its answer stays in the relay. Down,
// it also cuts every session and refuses new ones, as a server that cannot be reached;
// AfterAnswerThenDown goes down as soon as the answer it cuts comes. Silent, it stalls every session
// and takes new ones that then hear nothing, as a network that went quiet.
class CutRelay {
public:
    enum class Cut { None, AfterAnswer, BeforeServer, WhileServerWorks, Stall, StallAfterServer, AfterAnswerThenDown };
    explicit CutRelay(int serverPort);
    ~CutRelay();
    CutRelay(const CutRelay&) = delete;
    CutRelay& operator=(const CutRelay&) = delete;
    // The port clients connect to.
    int port() const { return port_; }
    void cutNext(Cut cut) { cut_ = cut; }
    void setDown(bool down) { down_ = down; }
    void setSilent(bool silent) { silent_ = silent; }

private:
    struct Pair {
        int client, server;
        bool cutting = false;
        bool downAfterCut = false;
        bool stalled = false;
    };
    void serve();
    int serverPort_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<Cut> cut_{Cut::None};
    std::atomic<bool> stop_{false};
    std::atomic<bool> down_{false};
    std::atomic<bool> silent_{false};
    std::vector<Pair> pairs_;
    std::thread thread_;
};

// Opens the main connection again through a new relay to `server` (the server's target) and returns
// the relay.
std::unique_ptr<CutRelay> mainConnectionThroughRelay(const DbTarget& server);

}  // namespace tk::test
