/*
 * Serves test pages over HTTP on a loopback port that the kernel picks, answering one request per
 * connection. An accept thread polls the listening socket together with a wake pipe and starts a
 * thread for each connection. Serve reads the request head, counts a hit for its path and looks up
 * the route, all under m_mutex. It then answers with a 404, the whole page, a 401 challenge or a
 * cut-off body. Held and stalled routes block on m_released until ReleaseHeld or the destructor
 * sets its flag.
 */
#include "tests/e2e/support/PageServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qx::e2e {
namespace {

// Once more than this has arrived without the blank line that ends the head, the request is
// dropped.
constexpr std::size_t kMaxHead = 64 * 1024;
// Each wait for more request bytes gives up after five seconds.
constexpr int kReadTimeoutMs = 5000;

// send may take only part of the data, so this loops and retries on EINTR. It stops silently on an
// error or a zero-byte send. MSG_NOSIGNAL keeps a peer that has hung up from raising SIGPIPE.
void WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t sent = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return;
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
}

// no-store makes the browser fetch again on every load, so Hits counts each one. Connection: close
// matches the single request served per connection.
std::string Response(int status, const char* reason, const std::string& contentType,
                     const std::vector<std::string>& headers, const std::string& body) {
    std::string out = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
    out += "Content-Type: " + contentType + "\r\n";
    out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    out += "Cache-Control: no-store\r\nConnection: close\r\n";
    for (const std::string& header : headers) out += header + "\r\n";
    out += "\r\n";
    return out + body;
}

// Standard Base64 with '=' padding. For "ab", n is 0x616200, giving Y, W and I, then '=' for the
// missing third byte: "YWI=".
std::string Base64(std::string_view text) {
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 3) {
        std::uint32_t n = static_cast<unsigned char>(text[i]) << 16;
        if (i + 1 < text.size()) n |= static_cast<unsigned char>(text[i + 1]) << 8;
        if (i + 2 < text.size()) n |= static_cast<unsigned char>(text[i + 2]);
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += i + 1 < text.size() ? kDigits[(n >> 6) & 63] : '=';
        out += i + 2 < text.size() ? kDigits[n & 63] : '=';
    }
    return out;
}

// Whether the request head carries "Authorization: Basic <user:password>".
bool HasCredentials(const std::string& head, const std::string& credentials) {
    // The header must match exactly, including case and the closing CRLF.
    return head.find("Authorization: Basic " + Base64(credentials) + "\r\n") != std::string::npos;
}

}  // namespace

// Port 0 lets the kernel choose a free port, and getsockname reads it back. On any failure the
// socket is closed, and no accept thread starts.
PageServer::PageServer() {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 64) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 || pipe2(m_wakeFds, O_CLOEXEC) != 0) {
        close(fd);
        return;
    }
    m_listenFd = fd;
    m_port = ntohs(address.sin_port);
    // Started last, once the listening socket and the wake pipe both exist.
    m_acceptThread = std::thread([this] { AcceptLoop(); });
}

// Order matters. Setting m_bStopping and notifying frees held and stalled connections. The pipe
// write wakes the accept loop. The accept thread is joined before m_connections is walked, so the
// vector no longer changes.
PageServer::~PageServer() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = true;
    }
    m_released.notify_all();
    if (m_wakeFds[1] >= 0 && write(m_wakeFds[1], "x", 1) < 0) {
        // The accept loop also ends when the pipe breaks below.
    }
    if (m_acceptThread.joinable()) m_acceptThread.join();
    // The accept thread has ended, so nothing adds connections any more.
    for (std::thread& connection : m_connections) connection.join();
    for (const int fd : {m_listenFd, m_wakeFds[0], m_wakeFds[1]}) {
        if (fd >= 0) close(fd);
    }
}

// The path is appended as given, with no escaping.
std::string PageServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

// A later call for the same path replaces the earlier route. Routes may be added while requests
// are being served.
void PageServer::AddPage(std::string path, std::string body, std::string contentType,
                         std::vector<std::string> extraHeaders) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_routes[std::move(path)] = Route{std::move(body), std::move(contentType), std::move(extraHeaders), false};
}

// No reply is sent until ReleaseHeld is called or the server is destroyed.
void PageServer::AddHeldPage(std::string path, std::string body, std::string contentType) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_routes[std::move(path)] = Route{std::move(body), std::move(contentType), {}, true};
}

// Only the first `sent` bytes of the body go out before the connection closes, while
// Content-Length still gives the full size.
void PageServer::AddBrokenPage(std::string path, std::string body, std::size_t sent, std::string contentType,
                               std::vector<std::string> extraHeaders) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    Route route{std::move(body), std::move(contentType), std::move(extraHeaders), false};
    route.sent = sent;
    m_routes[std::move(path)] = std::move(route);
}

// Like a broken page, but the rest of the body follows once ReleaseHeld is called.
void PageServer::AddStalledPage(std::string path, std::string body, std::size_t sent, std::string contentType,
                                std::vector<std::string> extraHeaders) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    Route route{std::move(body), std::move(contentType), std::move(extraHeaders), false};
    route.sent = sent;
    route.stalled = true;
    m_routes[std::move(path)] = std::move(route);
}

// Credentials are kept as "user:password" for the Base64 comparison in Serve.
void PageServer::AddProtectedPage(std::string path, std::string body, std::string realm, std::string user,
                                  std::string password) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    Route route{std::move(body), "text/html; charset=utf-8", {}, false};
    route.realm = std::move(realm);
    route.credentials = user + ":" + password;
    m_routes[std::move(path)] = std::move(route);
}

// Nothing here clears the flag, so held and stalled routes requested later stop waiting too.
void PageServer::ReleaseHeld() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_bReleased = true;
    }
    m_released.notify_all();
}

// Counts include 404s, and a hit is counted before any hold, so a held page shows its hit while it
// waits.
int PageServer::Hits(std::string_view path) const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_hits.find(path);
    return it == m_hits.end() ? 0 : it->second;
}

void PageServer::AcceptLoop() {
    pollfd watched[2] = {{m_listenFd, POLLIN, 0}, {m_wakeFds[0], POLLIN, 0}};
    for (;;) {
        if (poll(watched, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Any event on the wake pipe, whether data or a hang-up, ends the loop.
        if (watched[1].revents) return;
        if (!(watched[0].revents & POLLIN)) continue;
        const int fd = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        // A failed accept is skipped, and the loop keeps polling.
        if (fd < 0) continue;
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_connections.emplace_back([this, fd] { Serve(fd); });
    }
}

// Returns false on an oversized head, a timeout, an error or the peer closing. The head may hold
// bytes past the blank line.
bool PageServer::ReadRequestHead(int fd, std::string& head) {
    pollfd waiting{fd, POLLIN, 0};
    while (head.find("\r\n\r\n") == std::string::npos) {
        if (head.size() > kMaxHead || poll(&waiting, 1, kReadTimeoutMs) <= 0) return false;
        char buffer[4096];
        const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        head.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

// For "GET /popup?x=1 HTTP/1.1", start is 3 and end is 14, so the path is "/popup?x=1", which is
// cut to "/popup". A head with no space yields the empty path.
void PageServer::Serve(int fd) {
    std::string head;
    if (ReadRequestHead(fd, head)) {
        // "GET /path?query HTTP/1.1": the route is the path without its query.
        const std::size_t start = head.find(' ');
        const std::size_t end = start == std::string::npos ? std::string::npos : head.find(' ', start + 1);
        std::string path = start == std::string::npos ? "" : head.substr(start + 1, end - start - 1);
        path = path.substr(0, path.find('?'));

        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_hits[path];
        const auto it = m_routes.find(path);
        if (it == m_routes.end()) {
            lock.unlock();
            WriteAll(fd, Response(404, "Not Found", "text/plain", {}, "not found\n"));
        } else {
            // The route is copied so the lock can be dropped while the reply is written.
            const Route route = it->second;
            if (route.held) m_released.wait(lock, [this] { return m_bReleased || m_bStopping; });
            const bool stopping = m_bStopping;
            lock.unlock();
            const std::string full = Response(200, "OK", route.contentType, route.headers, route.body);
            if (stopping) {
                // Nothing more is sent to a server going away.
            } else if (!route.realm.empty() && !HasCredentials(head, route.credentials)) {
                WriteAll(fd, Response(401, "Unauthorized", "text/html", {"WWW-Authenticate: Basic realm=\"" + route.realm + "\""},
                                      "<html><head><title>Unauthorized</title></head></html>"));
            } else if (route.sent < route.body.size()) {
                // The head length plus `sent`. For a 150-byte head, a 1000-byte body and sent 400,
                // the first write is 550 bytes.
                const std::size_t first = full.size() - route.body.size() + route.sent;
                WriteAll(fd, std::string_view(full).substr(0, first));
                if (route.stalled) {
                    lock.lock();
                    m_released.wait(lock, [this] { return m_bReleased || m_bStopping; });
                    // During shutdown the rest is never sent.
                    const bool finish = !m_bStopping;
                    lock.unlock();
                    if (finish) WriteAll(fd, std::string_view(full).substr(first));
                }
            } else {
                WriteAll(fd, full);
            }
        }
    }
    // Reached on every path, including a failed read, so each connection is closed exactly once.
    shutdown(fd, SHUT_RDWR);
    close(fd);
}

}  // namespace qx::e2e
