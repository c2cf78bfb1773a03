// The link between two copies of the game, over the loopback interface only.
#include "platform/net/Link.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr int WAIT_MS = 3000;

/// Ports of this test program's own, so that other test runs on the machine do not meet it.
std::uint16_t Port(int iOffset)
{
    // Each process gets a block of 20 ports: process 12345 gives 345 * 20 = 6900, so its block
    // starts at 46900. Offsets must stay below 20 or they run into the next block; the highest
    // port is then 59999, which fits 16 bits. The tests use different offsets, so none meets a
    // port that an earlier one has just left.
    return static_cast<std::uint16_t>(40000 + getpid() % 1000 * 20 + iOffset);
}

// The byte fills the whole guid, so two settings with different bytes stand for two different
// applications even on the same port.
LinkSettings Settings(std::uint16_t port, std::uint8_t guidByte = 7)
{
    LinkSettings settings{.port = port, .iSilenceLimitMs = 2000};
    settings.guid.fill(guidByte);
    return settings;
}

/// The next event, waiting up to the given time for it.
std::optional<LinkEvent> Next(NetLink& link, int iMs = WAIT_MS)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(iMs);
    LinkEvent event;
    while (std::chrono::steady_clock::now() < until) {
        // Polling comes before waiting, so an event that is already there is returned at once.
        // Each wait is kept to 20 ms so that the deadline is looked at again even when nothing
        // happens.
        if (link.Poll(event))
            return event;
        link.WaitForEvent(20);
    }
    return std::nullopt;
}

TEST(Link, GuestJoinsAndBothSendWholeMessagesEitherWay)
{
    NetLink host, guest;
    ASSERT_TRUE(host.Host(Settings(Port(0)), "game", "Henrietta Longname The Third"));
    // Join blocks this thread while nobody polls the host, so it can succeed only because the host
    // answers from a thread of its own.
    ASSERT_TRUE(guest.Join(Settings(Port(0)), "127.0.0.1", "Gus", WAIT_MS));

    // The join event has to be taken first: it carries the id that the host sends to, and the next
    // event read from the host is expected to be the message.
    const auto joined = Next(host);
    ASSERT_TRUE(joined && joined->kind == LINK_PLAYER_JOINED);
    EXPECT_EQ(joined->name, "Gus");
    ASSERT_EQ(guest.RemotePlayers().size(), 1u);
    EXPECT_EQ(guest.RemotePlayers()[0].name, "Henrietta Longnam") << "names are cut to 17 characters";
    EXPECT_EQ(guest.RemotePlayers()[0].id, host.LocalPlayer());

    const std::vector<std::uint8_t> big(LINK_MAX_MESSAGE, 0x5a);
    EXPECT_EQ(guest.Send(host.LocalPlayer(), big, true), LINK_SENT);
    EXPECT_EQ(host.Send(joined->idPlayer, std::vector<std::uint8_t>{1, 2, 3, 4}, false), LINK_SENT);
    // The limit is inclusive: exactly LINK_MAX_MESSAGE bytes went through above, and one byte more
    // is refused.
    EXPECT_EQ(host.Send(joined->idPlayer, std::vector<std::uint8_t>(LINK_MAX_MESSAGE + 1), true), LINK_TOO_BIG);

    const auto atHost = Next(host);
    ASSERT_TRUE(atHost && atHost->kind == LINK_MESSAGE);
    EXPECT_EQ(atHost->bytes, big);
    EXPECT_EQ(atHost->idPlayer, guest.LocalPlayer());
    const auto atGuest = Next(guest);
    ASSERT_TRUE(atGuest && atGuest->kind == LINK_MESSAGE);
    EXPECT_EQ(atGuest->bytes, (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST(Link, TheMachinesOwnAddressIsDottedAndAGuestJoinsAtIt)
{
    const std::string address = NetLink::LocalAddress();
    int a = -1, b = -1, c = -1, d = -1;
    char chRest = 0;
    ASSERT_EQ(std::sscanf(address.c_str(), "%d.%d.%d.%d%c", &a, &b, &c, &d, &chRest), 4) << address;
    for (const int iPart : {a, b, c, d})
        EXPECT_TRUE(iPart >= 0 && iPart <= 255) << address;
    NetLink host, guest;
    ASSERT_TRUE(host.Host(Settings(Port(12)), "game", "Host"));
    EXPECT_TRUE(guest.Join(Settings(Port(12)), address, "Guest", WAIT_MS)) << address;
}

TEST(Link, AThirdPlayerAndAnotherApplicationAreRefused)
{
    NetLink host, guest, third, stranger;
    ASSERT_TRUE(host.Host(Settings(Port(2)), "game", "Host"));
    ASSERT_TRUE(guest.Join(Settings(Port(2)), "127.0.0.1", "Guest", WAIT_MS));
    EXPECT_FALSE(third.Join(Settings(Port(2)), "127.0.0.1", "Third", WAIT_MS));
    NetLink otherHost;
    ASSERT_TRUE(otherHost.Host(Settings(Port(4)), "game", "Host"));
    // The port is right and the place is free, so the guid, filled with 9 instead of 7, is the
    // only ground for refusal.
    EXPECT_FALSE(stranger.Join(Settings(Port(4), 9), "127.0.0.1", "Stranger", WAIT_MS));
    EXPECT_EQ(host.RemotePlayers().size(), 1u);
}

TEST(Link, GamesAreFoundAtATypedAddressByTheirApplication)
{
    NetLink host;
    const std::string session = "Henrietta Longnam's Vantor Baseball Playoff Game";
    ASSERT_TRUE(host.Host(Settings(Port(6)), session, "Host"));
    const auto games = NetLink::FindGames(Settings(Port(6)), "127.0.0.1", 500);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].session, session) << "the longest name a game gets is found whole";
    EXPECT_EQ(games[0].hostName, "Host");
    EXPECT_EQ(games[0].port, Port(6));
    EXPECT_TRUE(NetLink::FindGames(Settings(Port(6), 9), "127.0.0.1", 300).empty());
}

TEST(Link, TheLongestSessionNameIsFoundWhole)
{
    // A name of the most characters a player has, in a playoff game.
    const std::string session = "Maximilian Jonas's Vantor Baseball Playoff Game";
    NetLink host;
    ASSERT_TRUE(host.Host(Settings(Port(14)), session, "Maximilian Jonas"));
    const auto games = NetLink::FindGames(Settings(Port(14)), "127.0.0.1", 500);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].session, session);
}

TEST(Link, ALeavingPeerIsReportedAndSendsToHimFailQuietly)
{
    NetLink host;
    ASSERT_TRUE(host.Host(Settings(Port(8)), "game", "Host"));
    std::uint32_t idGuest = 0;
    {
        NetLink guest;
        ASSERT_TRUE(guest.Join(Settings(Port(8)), "127.0.0.1", "Guest", WAIT_MS));
        idGuest = guest.LocalPlayer();
        // Takes the join event off the queue, so that the next event can be the departure. The
        // guest leaves when its destructor runs at the end of this block.
        ASSERT_TRUE(Next(host));
    }
    const auto left = Next(host);
    ASSERT_TRUE(left && left->kind == LINK_PLAYER_LEFT);
    EXPECT_EQ(left->idPlayer, idGuest);
    EXPECT_EQ(host.Send(idGuest, std::vector<std::uint8_t>{1, 2, 3, 4}, true), LINK_NO_PLAYER);
}

TEST(Link, AKilledPeerIsNoticedWithinTheSilenceLimit)
{
    const LinkSettings settings = Settings(Port(10));
    // The guest is forked before the host starts its thread: a process that forks with threads running may only exec.
    const pid_t child = fork();
    if (child == 0) {
        NetLink guest;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(WAIT_MS);
        // The child may try before the parent has opened its host, so a failed join is repeated
        // until the time is up.
        while (!guest.Join(settings, "127.0.0.1", "Guest", WAIT_MS) && std::chrono::steady_clock::now() < until) {
        }
        // Keeps the process, and with it the open link, alive until the signal comes.
        pause();
        // Unlike exit, this does not run the exit handlers or flush the buffers that the child
        // copied from the test program.
        _exit(0);
    }
    // Killed whatever the test finds, so that no copy of the program outlives it.
    struct Reaper {
        pid_t pid;
        ~Reaper()
        {
            // On the normal path the child has been killed already. It has not been waited for,
            // though, so its pid cannot have passed to another process, and the second signal does
            // no harm.
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    } reaper{child};
    NetLink host;
    ASSERT_TRUE(host.Host(settings, "game", "Host"));
    const auto joined = Next(host);
    ASSERT_TRUE(joined && joined->kind == LINK_PLAYER_JOINED);
    // SIGKILL lets no destructor run, so unlike the guest in the test before, this one cannot take
    // its leave.
    kill(child, SIGKILL);
    const auto start = std::chrono::steady_clock::now();
    // The wait is longer than the 5 seconds allowed below, so a notice that comes late fails on
    // its time and not as a missing event.
    const auto left = Next(host, 10000);
    ASSERT_TRUE(left && left->kind == LINK_PLAYER_LEFT);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

} // namespace
