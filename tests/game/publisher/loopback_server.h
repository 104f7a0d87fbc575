/*
 * Lets tests drive an HTTP client over real sockets without leaving the machine. The constructor
 * binds, listens and only then starts a thread, which looks each requested path up in the page
 * table, answers and closes the connection. Url builds its result from the port the system chose.
 * The stop flag and the request counter are atomic because the test's thread and the serving
 * thread share them, and the destructor joins that thread before it closes the listening socket.
 */
#pragma once
// A small HTTP server on the loopback address inside the test process: answers GET requests from
// a table of path -> body (404 for the rest), one connection at a time. With `silent` it accepts
// connections and never answers, as a hung server does.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>

namespace publisher_test {

class LoopbackServer {
public:
    explicit LoopbackServer(std::map<std::string, std::string> pages, bool silent = false)
        : pages(std::move(pages)), silent(silent) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, so the system picks a free one, and getsockname below reads back
        // which.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(listener, 8), 0);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // A silent server has no serving thread: the kernel still completes connections into the
        // listen queue, but nobody reads them.
        if (!silent) thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        stop = true;
        if (thread.joinable()) thread.join();
        close(listener);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    int Requests() const { return requests; }

private:
    void Serve() {
        while (!stop) {
            pollfd wait{listener, POLLIN, 0};
            // Waiting in slices of 20 ms lets the loop see the stop flag soon even when no client
            // comes.
            if (poll(&wait, 1, 20) <= 0) continue;
            const int client = accept(listener, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            ++requests;
            // For "GET /a HTTP/1.1" the next space is at 6, so 6 - 4 = 2 characters from position
            // 4 give "/a".
            const std::string path = request.size() > 4 ? request.substr(4, request.find(' ', 4) - 4) : "";
            const auto found = pages.find(path);
            const int status = found == pages.end() ? 404 : 200;
            const std::string body = found == pages.end() ? "missing" : found->second;
            std::string answer = "HTTP/1.1 " + std::to_string(status) + " X\r\n";
            answer += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    std::map<std::string, std::string> pages;
    bool silent = false;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::atomic<int> requests{0};
    std::thread thread;
};

}  // namespace publisher_test
