// An outgoing TCP connection whose every wait can be broken off from another thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>

class Connection {
public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Close(); }

    /// `host` is a name or a dotted IPv4 address. Once `stopToken` is raised, this and all later calls fail promptly.
    /// Each of them also fails once it has waited `stallLimit` for the other side, as when the connection breaks.
    [[nodiscard]] bool Open(const std::string& host, std::uint16_t port, int iReceiveBufferBytes,
                            std::chrono::milliseconds stallLimit, std::stop_token stopToken);

    [[nodiscard]] bool Send(std::string_view bytes);

    /// Waits for data and gives its size: 0 when the other side has closed, nothing on an error.
    std::optional<std::size_t> Receive(std::span<char> buffer);

    void Close();

private:
    bool WaitFor(short events) const;
    bool FinishConnecting() const;

    int iSocket = -1;
    std::chrono::milliseconds stallLimit{};
    std::stop_token stop;
};
