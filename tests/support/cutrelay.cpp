/*
 * Passes bytes between clients and a local server on a thread of its own, and breaks or freezes
 * sessions on order. The test's thread gives its orders through atomics, which the loop in serve
 * picks up as it goes round. The list of socket pairs has no lock: the relay thread alone uses it
 * until the destructor has joined that thread.
 */
#include "support/cutrelay.h"

#include "db/connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tk::test {

namespace {

void closeBoth(int client, int server) {
    ::close(client);
    ::close(server);
}

}  // namespace

CutRelay::CutRelay(int serverPort) : serverPort_(serverPort) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(listen_, 16);
    // The port was left at 0, so the system chose a free one; it is read back before the thread
    // starts, and port() is valid once the constructor returns.
    socklen_t n = sizeof a;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &n);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { serve(); });
}

// The thread is joined before any socket is closed, since it may still be polling or reading them.
// The 50 ms limit on poll lets an idle loop notice the stop.
CutRelay::~CutRelay() {
    stop_ = true;
    thread_.join();
    for (const Pair& p : pairs_)
        closeBoth(p.client, p.server);
    ::close(listen_);
}

void CutRelay::serve() {
    char buf[65536];
    while (!stop_) {
        // This only sets the mark: with silence turned off, new sessions pass again, but those
        // already stalled stay so.
        if (silent_)
            for (Pair& p : pairs_)
                p.stalled = true;
        // Slot 0 is the listening socket and pair i has slots 1 + 2i and 2 + 2i, so pair 1 has 3
        // and 4. New pairs are added after the loop over the pairs, or the slots would not match.
        std::vector<pollfd> fds{{listen_, POLLIN, 0}};
        for (const Pair& p : pairs_) {
            // A stalled pair is not read: what each side sends stays in the sockets.
            fds.push_back({p.client, short(p.stalled ? 0 : POLLIN), 0});
            fds.push_back({p.server, short(p.stalled ? 0 : POLLIN), 0});
        }
        // Read once, so that one round treats all its pairs alike; when it is set, idle sessions
        // are closed too, without waiting for traffic.
        const bool down = down_;
        if (::poll(fds.data(), fds.size(), 50) <= 0 && !down)
            continue;
        std::vector<Pair> kept;
        for (size_t i = 0; i < pairs_.size(); ++i) {
            Pair p = pairs_[i];
            bool closed = down;
            if (!closed && fds[1 + 2 * i].revents) {
                const ssize_t n = ::read(p.client, buf, sizeof buf);
                // Taking the order also clears it, so it strikes one read, of whichever session
                // sends next.
                const Cut cut = cut_.exchange(Cut::None);
                if (n <= 0 || cut == Cut::BeforeServer)
                    closed = true;
                else if (cut == Cut::Stall)
                    p.stalled = true;  // the statement goes nowhere, and nothing else will
                else {
                    ::write(p.server, buf, n);
                    p.stalled = cut == Cut::StallAfterServer;
                    // The marks are kept with "or" because a later read finds the order already
                    // cleared and would otherwise wipe them before the answer comes.
                    p.cutting = p.cutting || cut == Cut::AfterAnswer || cut == Cut::AfterAnswerThenDown;
                    p.downAfterCut = p.downAfterCut || cut == Cut::AfterAnswerThenDown;
                    closed = cut == Cut::WhileServerWorks;
                }
            }
            if (!closed && !p.stalled && fds[2 + 2 * i].revents) {
                const ssize_t n = ::read(p.server, buf, sizeof buf);
                if (n <= 0 || p.cutting) {
                    closed = true;  // the answer goes nowhere
                    if (p.downAfterCut)
                        down_ = true;
                }
                else
                    ::write(p.client, buf, n);
            }
            if (closed)
                closeBoth(p.client, p.server);
            else
                kept.push_back(p);
        }
        pairs_ = kept;
        // While down, a client is still accepted and then closed at once; left in the queue, it
        // would wait instead of seeing the session end.
        if (fds[0].revents) {
            const int client = ::accept(listen_, nullptr, nullptr);
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(serverPort_);
            if (!down_ && ::connect(server, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0)
                pairs_.push_back({client, server, false, false, silent_.load()});
            else
                closeBoth(client, server);
        }
    }
}

// The caller has to keep the returned relay as long as the connection is used, since its end
// closes the sessions. The current target still names the relay's port afterwards.
std::unique_ptr<CutRelay> mainConnectionThroughRelay(const DbTarget& server) {
    auto relay = std::make_unique<CutRelay>(server.port);
    DbTarget viaRelay = server;
    viaRelay.host = "127.0.0.1";
    viaRelay.port = relay->port();
    Db::main().close();
    setCurrentTarget(viaRelay);
    BukaKoneksi();
    return relay;
}

}  // namespace tk::test
