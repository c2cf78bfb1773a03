// The season that the host sends to the guest: what survives the trip, and what a damaged image leaves alone.
#include "net/SeasonTransfer.h"
#include "league/SmallLeague.h"
#include "league/Stats.h"
#include "net/NetMessages.h"

#include <cstring>
#include <random>

namespace {

// Builds a small league as the host would hold it, packs it with Net_MakeSeasonImage and reads the
// image back, whole or damaged, to check what the reading side ends up with. The fixture fills the
// global season and game and keeps the image made from them; tests then spoil copies of it at
// fixed byte offsets. Reading goes either into the globals, through Net_ReceiveSeasonImage, or
// into a separate season from EarlierSeason, which shows whether a refusal left it alone.
// Statistics are not part of the season image and are tested as images of their own.
template <class T>
void Poke(Bytes& bytes, std::size_t offset, T value)
{
    // Copying bytes lets the value land at an offset that does not suit its alignment. The range
    // is not checked, so offset + sizeof(T) must stay within the image.
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

class SeasonTransfer : public SmallLeague {
protected:
    void SetUp() override
    {
        SmallLeague::SetUp();
        // Team 1 plays at home and team 0 visits, which the later checks on home.iTeam and
        // visitors.iTeam rely on.
        Build(1, 0);
        g_season.aTeams[0].iManagedBy = MANAGED_BY_HUMAN;
        g_season.aTeams[1].iDivision = 2;
        g_season.aTeams[0].nRosterCount = 25;
        g_season.iRosterLimit = 28;
        g_season.cur_day = 41;
        g_season.cur_game = 3;
        g_season.options.nGames = 54;
        g_season.options.settings.aiVolume[0] = 1;
        // The second spare word lies outside the settings a guest keeps for itself, so this 7 must
        // replace whatever the receiving machine has there.
        g_season.options.settings.aiAttractSpare[1] = 7;
        Text_Copy(g_season.achPlayoffTitle, "World Series Game 2");
        g_pGame->bWorldSeries = true;
        // One batting line under a player and one pitching line under team 1: the season image
        // must leave both behind, and the statistics test packs exactly these two keys.
        Stats_AddBatting(&g_season.playerStats, {.fAtBats = 4, .fHits = 2}, Id(0, 0), HAND_LEFT, 2001);
        Stats_AddPitching(&g_season.teamStats, {.fWins = 3}, 1, HAND_BOTH, 2001);
        // Packed last, because the image is a snapshot: a change to the season or the game after
        // this line would not be in it.
        image = Net_MakeSeasonImage(g_season, *g_pGame);
    }

    // A test that takes the host's season leaves this machine holding it; the next one starts from its own.
    void TearDown() override { Net_RestoreOwnSeason(); }

    static int Id(int iTeam, int iSlot) { return Player_GetId(g_season.aTeams[iTeam].apRoster[iSlot]); }

    /// What the guest holds before the transfer: a season of its own.
    static std::unique_ptr<SeasonRecord> EarlierSeason()
    {
        auto pSeason = std::make_unique<SeasonRecord>();
        pSeason->num_teams = 5;
        pSeason->aTeams[3].iKey = 3;
        Season_AddPlayer(pSeason.get(), MakePlayer(77, POSITION_CATCHER));
        // The slot must point at the record inside this season's own player map, so the player is
        // added first and then looked up.
        pSeason->aTeams[3].apRoster[0] = Season_FindPlayer(pSeason.get(), 77);
        return pSeason;
    }

    static void ExpectEarlierSeason(const SeasonRecord& season)
    {
        EXPECT_EQ(season.num_teams, 5);
        ASSERT_EQ(season.players.byId.size(), 1u);
        // Compares pointers, not ids: the slot must still lead to this season's own record, not to
        // a copy with the same id.
        EXPECT_EQ(season.aTeams[3].apRoster[0], Season_FindPlayer(&season, 77));
    }

    Bytes image;
};

TEST_F(SeasonTransfer, TheRebuiltSeasonHoldsTheMatchAsTheHostHasIt)
{
    const std::size_t nPlayers = g_season.players.byId.size();
    ASSERT_LE(nPlayers, static_cast<std::size_t>(MAX_IMAGE_PLAYERS));
    EXPECT_EQ(image.size(), SEASON_IMAGE_SIZE);
    // The receive below overwrites g_season, so the host's options are copied beforehand. The
    // other fields of this record stay at their defaults and are not used.
    const SeasonRecord host = [] {
        SeasonRecord copy;
        copy.options = g_season.options;
        return copy;
    }();
    // Copies of the records, since the season that owns them is about to be replaced.
    std::map<int, PlayerRecord> players;
    for (const auto& [id, player] : g_season.players.byId)
        players.emplace(id, player);

    // The receiving machine gets settings that differ from the host's, so that each one shows
    // afterwards whose value won. The 42 in the second spare word is the one that must lose.
    GameSettings local = g_pGame->settings;
    local.aiVolume[0] = 9;
    local.bEAX = 1;
    local.bAttract = 1;
    local.aiAttractSpare[0] = 41;
    local.aiAttractSpare[1] = 42;
    g_pGame->settings = local;
    // Spoils what the image must set again; otherwise the values left by SetUp would pass the
    // checks even if nothing were read.
    g_pGame->bWorldSeries = false;
    home.iTeam = visitors.iTeam = 7;
    home.iManagedBy = visitors.iManagedBy = MANAGED_BY_COMPUTER;
    Net_ReceiveSeasonImage(NET_CHUNK_SEASON, image);

    // Everything that travels comes back in place: the rebuilt season packs into the same image, but for this
    // machine's own sound and the five attract words, which end before the second spare word.
    SeasonOptions expected = host.options;
    std::ranges::copy(local.aiVolume, expected.settings.aiVolume);
    expected.settings.bEAX = 1;
    expected.settings.bAttract = 1;
    expected.settings.aiAttractSpare[0] = 41;
    EXPECT_EQ(std::memcmp(&g_season.options, &expected, sizeof(expected)), 0);
    EXPECT_EQ(g_season.options.settings.aiAttractSpare[1], 7) << "the host's";
    Bytes again = Net_MakeSeasonImage(g_season, *g_pGame);
    // The options start at byte 20 of the image. The rebuilt season holds this machine's own sound
    // and attract words there, so the host's options are put back before the two images are
    // compared whole.
    std::memcpy(again.data() + 20, &host.options, sizeof(host.options));
    EXPECT_TRUE(again == image);

    EXPECT_EQ(g_season.players.byId.size(), nPlayers);
    for (const auto& [id, player] : g_season.players.byId)
        EXPECT_EQ(std::memcmp(&player, &players.at(id), sizeof(player)), 0) << id;
    // The loop copies the two team records, but their roster pointers still lead into g_season. A
    // pointer left over from the replaced season would fail the lookup.
    for (const TeamRecord& team : {g_season.aTeams[0], g_season.aTeams[1]}) {
        for (const PlayerRecord* pPlayer : team.apRoster)
            EXPECT_TRUE(!pPlayer || pPlayer == Season_FindPlayer(&g_season, pPlayer->id));
    }
    EXPECT_EQ(g_season.aTeams[0].iLeague, LEAGUE_AMERICAN);
    EXPECT_EQ(g_season.aTeams[1].iDivision, 2);
    EXPECT_EQ(g_season.aTeams[0].nRosterCount, 25);
    EXPECT_EQ(g_season.iRosterLimit, 28);
    EXPECT_EQ(g_season.cur_day, 41);
    EXPECT_STREQ(g_season.achPlayoffTitle, "World Series Game 2");
    // The image carries two teams, so the slots after them must read as unused.
    EXPECT_EQ(g_season.aTeams[2].iKey, NO_TEAM);
    // SetUp put lines into both trees. They are empty here because statistics travel in images of
    // their own.
    EXPECT_TRUE(g_season.playerStats.nodes.empty() && g_season.teamStats.nodes.empty());
    EXPECT_TRUE(g_pGame->bWorldSeries);
    EXPECT_EQ(home.iTeam, 1);
    EXPECT_EQ(visitors.iTeam, 0);
    EXPECT_EQ(visitors.iManagedBy, MANAGED_BY_HUMAN);
}

TEST_F(SeasonTransfer, ARosterIdMissingFromTheImageBecomesAnEmptySlot)
{
    // The visitors (team 0) are the second team image; slot 0's id.
    Poke<std::int16_t>(image, 260 + 808 + 90, 30000);
    // No player has the id 30000, yet the image is still accepted: one unresolved slot becomes
    // null and its neighbour keeps its player.
    const auto pSeason = EarlierSeason();
    ASSERT_TRUE(Net_ReadSeasonImage(image, g_pGame->settings, pSeason.get(), g_pGame));
    EXPECT_EQ(pSeason->aTeams[0].apRoster[0], nullptr);
    EXPECT_NE(pSeason->aTeams[0].apRoster[1], nullptr);
}

TEST_F(SeasonTransfer, ADamagedImageIsRefusedWholeAndTheEarlierSeasonStays)
{
    const int n = static_cast<int>(g_season.players.byId.size());
    // The offsets follow the image's layout: head, options at 20, two team images of 808 bytes
    // from 260, day at 1884, team indexes up to 1900, then 240 player records of 768 bytes. 1900 +
    // 240 x 768 = 186,220, where the title of 256 bytes starts. A change to the layout must be
    // followed here, or a case damages some other field than the one it names.
    const struct {
        const char* pszFault;
        void (*damage)(Bytes&);
    } cases[] = {
        {"truncated", [](Bytes& b) { b.pop_back(); }},
        {"too long", [](Bytes& b) { b.push_back(0); }},
        {"wrong kind", [](Bytes& b) { Poke<std::int32_t>(b, 0, 2); }},
        {"three teams", [](Bytes& b) { Poke<std::int16_t>(b, 4, 3); }},
        {"241 players", [](Bytes& b) { Poke<std::int16_t>(b, 6, 241); }},
        {"negative player count", [](Bytes& b) { Poke<std::int16_t>(b, 6, -1); }},
        {"flag not 0 or 1", [](Bytes& b) { Poke<std::int32_t>(b, 12, 2); }},
        {"no innings", [](Bytes& b) { Poke<std::int32_t>(b, 20 + 32, 0); }},
        {"team index 32", [](Bytes& b) { Poke<std::int16_t>(b, 1898, 32); }},
        {"a team against itself", [](Bytes& b) { Poke<std::int16_t>(b, 1898, 1); }},
        {"day far past the season", [](Bytes& b) { Poke<std::int32_t>(b, 1884, 5000); }},
        {"rotation turn 7", [](Bytes& b) { Poke<std::int32_t>(b, 260 + 640, 7); }},
        {"unterminated city", [](Bytes& b) { std::memset(b.data() + 260 + 20, 'x', 32); }},
        {"unterminated title", [](Bytes& b) { std::memset(b.data() + 186220, 'x', 256); }},
        {"a player twice", [](Bytes& b) { std::memcpy(b.data() + 1900 + 768, b.data() + 1900, 768); }},
        {"a damaged player", [](Bytes& b) { std::memset(b.data() + 1900 + 768 * 3, 'x', 16); }},
    };
    // The cases write into the first four player records, which must therefore hold real players.
    ASSERT_GT(n, 4);
    for (const auto& c : cases) {
        // A fresh copy for each case, so that one fault cannot hide behind an earlier one.
        Bytes damaged = image;
        c.damage(damaged);
        const auto pSeason = EarlierSeason();
        EXPECT_FALSE(Net_ReadSeasonImage(damaged, g_pGame->settings, pSeason.get(), g_pGame)) << c.pszFault;
        ExpectEarlierSeason(*pSeason);
        // The game record is handed to the reader too, so a refusal must leave that alone as well
        // as the season.
        EXPECT_EQ(home.iTeam, 1) << c.pszFault;
        EXPECT_FALSE(g_pGame->bAllStarGame) << c.pszFault;
    }
}

TEST_F(SeasonTransfer, ARandomlyDamagedImageIsEitherRefusedUntouchedOrReadSound)
{
    // The fixed seed gives the same damage on each run, so a failing trial can be repeated.
    std::mt19937 random(12);
    // Shared by the trials: a refusal must leave it fit for the next one, and after an accepted
    // image it is replaced by a fresh earlier season.
    const auto pSeason = EarlierSeason();
    int nRefused = 0;
    for (int iTrial = 0; iTrial < 400; iTrial++) {
        Bytes damaged = image;
        // Mostly the head, the teams and the first players, where nearly every byte means something.
        const std::size_t span = iTrial % 4 == 0 ? damaged.size() : 1900 + 768 * 8;
        // Writes one to eight random bytes. A byte may happen to get the value it already had.
        for (int i = 1 + static_cast<int>(random() % 8); i > 0; i--)
            damaged[random() % span] = static_cast<std::uint8_t>(random());
        // The cut comes after the writes, because their offsets were chosen for the full length.
        if (iTrial % 10 == 0)
            damaged.resize(random() % damaged.size());
        if (!Net_ReadSeasonImage(damaged, g_pGame->settings, pSeason.get(), g_pGame)) {
            nRefused++;
            ExpectEarlierSeason(*pSeason);
            continue;
        }
        // Random damage can still give a legal image. Then the values may differ from the host's,
        // but each roster slot must be empty or point into the season just read.
        for (const TeamRecord& team : pSeason->aTeams) {
            for (const PlayerRecord* pPlayer : team.apRoster)
                ASSERT_TRUE(!pPlayer || pPlayer == Season_FindPlayer(pSeason.get(), pPlayer->id));
        }
        *pSeason = std::move(*EarlierSeason());
    }
    // The 40 shortened images (trials 0, 10, ... 390) are refused for their length alone, so
    // passing 100 needs more than 60 refusals for damaged content.
    EXPECT_GT(nRefused, 100);
}

TEST_F(SeasonTransfer, StatisticsTravelWholeOrNotAtAll)
{
    for (const auto& [iKind, iKey, pTree] : {std::tuple{NET_CHUNK_TEAM_STATS, 1, &g_season.teamStats},
                                             std::tuple{NET_CHUNK_PLAYER_STATS, Id(0, 0), &g_season.playerStats}}) {
        PackedStats packed;
        // The lines are packed with room for the head in front, and Net_MakeStatsImage then
        // completes the same buffer, so the order of the two calls matters.
        ASSERT_EQ(Stats_PackPlayerLines(iKey, STATS_IMAGE_HEAD_SIZE, &packed, pTree), STATS_OK);
        Net_MakeStatsImage(&packed, iKind);
        const Bytes statsImage = packed.bytes;
        const StatsNode sent = pTree->nodes.at(iKey);

        StatsTree received;
        ASSERT_TRUE(Net_ReadStatsImage(statsImage, iKind, &received));
        ASSERT_EQ(received.nodes.size(), 1u);
        const StatsNode& node = received.nodes.at(iKey);
        EXPECT_EQ(node.batting.size(), sent.batting.size());
        EXPECT_EQ(node.pitching.size(), sent.pitching.size());
        // SetUp gave the team a pitching line and the player a batting line, so it takes both
        // comparisons to cover the two passes.
        EXPECT_TRUE(std::equal(node.pitching.begin(), node.pitching.end(), sent.pitching.begin(),
                               [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; }));
        EXPECT_TRUE(std::equal(node.batting.begin(), node.batting.end(), sent.batting.begin(),
                               [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; }));

        // Takes the bytes by value and reads into a new tree each time. Refused means both that
        // the call says no and that no node was left behind.
        const auto refused = [&](Bytes damaged, int iAs) {
            StatsTree tree;
            return !Net_ReadStatsImage(damaged, iAs, &tree) && tree.nodes.empty();
        };
        Bytes longer = statsImage;
        longer.push_back(0);
        Bytes moreLines = statsImage;
        // Raises a line count in the head by one without adding bytes, so the count and the length
        // no longer agree.
        moreLines.at(iKind == NET_CHUNK_TEAM_STATS ? 8 : 6) += 1;
        Bytes badKey = statsImage;
        badKey.at(5) = 0x80;
        EXPECT_TRUE(refused({statsImage.begin(), statsImage.end() - 1}, iKind));
        // Six bytes end before the line counts, so the reader must check the length before it
        // looks at them.
        EXPECT_TRUE(refused({statsImage.begin(), statsImage.begin() + 6}, iKind));
        EXPECT_TRUE(refused(longer, iKind));
        EXPECT_TRUE(refused(moreLines, iKind));
        EXPECT_TRUE(refused(badKey, iKind));
        // The sum of the two kinds less this one is the other kind: an intact image must not pass
        // as the other sort of statistics.
        EXPECT_TRUE(refused(statsImage, NET_CHUNK_TEAM_STATS + NET_CHUNK_PLAYER_STATS - iKind));
    }
}

} // namespace
