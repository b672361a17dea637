/*
 * One background thread accepts connections one at a time, reads the request head, records its
 * first line and sends the fixed reply. The constructor returns with the socket already listening,
 * so a test may ask for Url and connect at once. The test thread and the server thread share the
 * stop flag, the request counter and the last request line, the first two as atomics and the line
 * under a mutex.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for the download tests: it listens on a free port, answers each
// request with the response the test set (after an optional delay) and stops by itself after
// `lifetime` or when destroyed. Nothing leaves the machine.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace frameworktest {

class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        int delayMs = 0;
    };

    explicit LoopbackHttpServer(Reply reply, std::chrono::milliseconds lifetime = std::chrono::seconds(10))
        : _reply(std::move(reply)) {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port. The real number is read back from the socket
        // after binding and converted from network byte order.
        a.sin_port = 0;
        ::bind(_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(_fd, 8);
        socklen_t len = sizeof a;
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&a), &len);
        _port = ntohs(a.sin_port);
        auto deadline = std::chrono::steady_clock::now() + lifetime;
        _thread = std::thread([this, deadline] { Serve(deadline); });
    }
    ~LoopbackHttpServer() {
        // The order matters: the flag ends the loop, join waits for the thread, and only then is
        // the socket closed that the thread was polling.
        _stop = true;
        _thread.join();
        ::close(_fd);
    }
    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    int Requests() const { return _requests.load(); }
    std::string LastRequestLine() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _lastLine;
    }

private:
    void Serve(std::chrono::steady_clock::time_point deadline) {
        while (!_stop && std::chrono::steady_clock::now() < deadline) {
            pollfd p{_fd, POLLIN, 0};
            // The short 20 ms poll lets the loop notice the stop flag and the deadline even when
            // nobody connects.
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(_fd, nullptr, nullptr);
            if (c < 0) continue;
            std::string request;
            char buf[2048];
            // A request may arrive in several pieces, so reading goes on until the blank line that
            // ends the head. A silent second or a closed connection also ends it, and what has
            // arrived is then used.
            while (request.find("\r\n\r\n") == std::string::npos) {
                pollfd q{c, POLLIN, 0};
                if (::poll(&q, 1, 1000) <= 0) break;
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, n);
            }
            {
                std::lock_guard<std::mutex> lock(_mutex);
                _lastLine = request.substr(0, request.find("\r\n"));
            }
            ++_requests;
            // The delay is slept in slices of 10 ms so that the destructor need not sit through a
            // long one.
            for (int waited = 0; waited < _reply.delayMs && !_stop; waited += 10)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::string head =
                "HTTP/1.1 " + std::to_string(_reply.status) + " X\r\nContent-Type: text/plain\r\n" +
                "Content-Length: " + std::to_string(_reply.body.size()) + "\r\nConnection: close\r\n\r\n";
            std::string all = head + _reply.body;
            ::send(c, all.data(), all.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }

    Reply _reply;
    int _fd = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<int> _requests{0};
    mutable std::mutex _mutex;
    std::string _lastLine;
    std::thread _thread;
};

}  // namespace frameworktest
