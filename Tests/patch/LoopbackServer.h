// A web server on the loopback interface that answers one request as a test directs.
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <thread>

struct Client {
    int iSocket;

    /// False once the client has gone.
    bool Send(std::string_view bytes) const
    {
        return send(iSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    /// Waits until the client hangs up.
    void Stall() const
    {
        char c;
        recv(iSocket, &c, 1, 0);
    }
};

class LoopbackServer {
public:
    using Answer = std::function<void(Client)>;

    /// Without an answer it holds its port and refuses connections.
    explicit LoopbackServer(Answer answer)
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(iListener, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(iListener, reinterpret_cast<sockaddr*>(&address), &size);
        iPort = ntohs(address.sin_port);
        if (answer && listen(iListener, 1) == 0)
            thread = std::thread([this, answer] { Serve(answer); });
    }

    ~LoopbackServer()
    {
        Finish();
        close(iListener);
    }

    int Port() const { return iPort; }

    /// Stops serving, and gives the request that came.
    const std::string& Finish()
    {
        shutdown(iListener, SHUT_RDWR);
        if (thread.joinable())
            thread.join();
        return request;
    }

private:
    void Serve(const Answer& answer)
    {
        const int iSocket = accept(iListener, nullptr, nullptr);
        if (iSocket < 0)
            return;
        for (char c; !request.ends_with("\n\n") && recv(iSocket, &c, 1, 0) == 1;)
            request += c;
        answer({iSocket});
        close(iSocket);
    }

    int iListener = socket(AF_INET, SOCK_STREAM, 0);
    int iPort = 0;
    std::string request;
    std::thread thread;
};
