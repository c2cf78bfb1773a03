/*
 * Looks up a host, connects to it over IPv4 and moves bytes through a non-blocking socket. Waits
 * are cut into slices of at most 20 ms with a look at the stop token between them, so another
 * thread can end a call without touching the socket. Open stores the token and the stall limit,
 * and Send and Receive use them through WaitFor. The limit starts afresh with each wait, so it
 * bounds silence and not the length of a transfer. A failed Open leaves no socket behind.
 */
#include "platform/download/Connection.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <future>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds STOP_CHECK{20};

std::optional<in_addr> LookUpName(const std::string& host)
{
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* pFound = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &pFound) != 0)
        return std::nullopt;
    // The hints ask for AF_INET only, which makes this cast valid; the first address found is
    // used.
    const in_addr address = reinterpret_cast<const sockaddr_in*>(pFound->ai_addr)->sin_addr;
    freeaddrinfo(pFound);
    return address;
}

std::optional<in_addr> FindAddress(const std::string& host, std::chrono::milliseconds stallLimit,
                                   const std::stop_token& stop)
{
    // A numeric address needs neither the resolver nor a thread.
    if (in_addr address; inet_aton(host.c_str(), &address))
        return address;

    // The resolver can't be interrupted, so it gets a thread that owns all it uses and can be left behind.
    std::packaged_task<std::optional<in_addr>()> lookUp([host] { return LookUpName(host); });
    auto answer = lookUp.get_future();
    try {
        // A future from a packaged_task does not wait in its destructor, unlike one from
        // std::async, so giving up below returns at once.
        std::thread(std::move(lookUp)).detach();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    for (const auto giveUp = Clock::now() + stallLimit; !stop.stop_requested() && Clock::now() < giveUp;) {
        if (answer.wait_for(STOP_CHECK) == std::future_status::ready)
            return answer.get();
    }
    return std::nullopt;
}

bool ShouldRetry()
{
    // Has to be called straight after the failed call, before anything else can change errno.
    return errno == EAGAIN || errno == EINTR;
}

} // namespace

bool Connection::Open(const std::string& host, std::uint16_t port, int iReceiveBufferBytes,
                      std::chrono::milliseconds stallLimitOfCalls, std::stop_token stopToken)
{
    Close();
    stallLimit = stallLimitOfCalls;
    stop = std::move(stopToken);
    const auto address = FindAddress(host, stallLimit, stop);
    if (!address)
        return false;
    iSocket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (iSocket < 0)
        return false;
    // Set before connecting, because TCP agrees on its window scaling during the handshake.
    setsockopt(iSocket, SOL_SOCKET, SO_RCVBUF, &iReceiveBufferBytes, sizeof iReceiveBufferBytes);

    const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = *address};
    if (connect(iSocket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 ||
        (errno == EINPROGRESS && FinishConnecting()))
        return true;
    Close();
    return false;
}

bool Connection::Send(std::string_view bytes)
{
    while (!bytes.empty() && WaitFor(POLLOUT)) {
        // MSG_NOSIGNAL turns a broken connection into an error; otherwise SIGPIPE could end the
        // program.
        const ssize_t count = send(iSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count >= 0)
            bytes.remove_prefix(count);
        else if (!ShouldRetry())
            break;
    }
    return bytes.empty();
}

std::optional<std::size_t> Connection::Receive(std::span<char> buffer)
{
    while (WaitFor(POLLIN)) {
        const ssize_t count = recv(iSocket, buffer.data(), buffer.size(), 0);
        // An empty buffer would also give 0 and look like a closed connection, so callers must
        // pass room for data.
        if (count >= 0)
            return count;
        if (!ShouldRetry())
            break;
    }
    return std::nullopt;
}

void Connection::Close()
{
    if (iSocket >= 0)
        close(iSocket);
    iSocket = -1;
}

bool Connection::WaitFor(short events) const
{
    for (const auto giveUp = Clock::now() + stallLimit; iSocket >= 0 && !stop.stop_requested();) {
        // Rounded up, so that a last 0.3 ms still counts as 1 ms and the wait does not end early.
        // A limit of 50 ms gives slices of about 20, 20 and 10.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(giveUp - Clock::now());
        if (left <= std::chrono::milliseconds::zero())
            break;
        pollfd watched{.fd = iSocket, .events = events};
        const int iWaitMs = static_cast<int>(std::min(left, STOP_CHECK).count());
        // 0 means that the slice passed without an event. Errors and hang-ups count as ready too,
        // and the next socket call reports them.
        if (const int iReady = TEMP_FAILURE_RETRY(poll(&watched, 1, iWaitMs)); iReady != 0)
            return iReady > 0;
    }
    return false;
}

bool Connection::FinishConnecting() const
{
    int iError = 0;
    socklen_t size = sizeof iError;
    // The socket turns writable whether the connection was made or refused; SO_ERROR tells which.
    return WaitFor(POLLOUT) && getsockopt(iSocket, SOL_SOCKET, SO_ERROR, &iError, &size) == 0 && iError == 0;
}
