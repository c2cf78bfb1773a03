// A session of two players in one process: this machine and another whose messages the test makes up.
#pragma once

#include "net/NetSession.h"

#include <cstdint>

/// Makes this machine, as host or guest, one of two players of an active session. Its sends go to the wire, not to
/// a link; its clock stands at 0.
inline void Test_OpenTwoPlayerSession(bool bHost, std::uint32_t idLocal, std::uint32_t idOther, const char* pszOther,
                                      NetWire wire)
{
    CNetSession& session = *g_pNetSession;
    session.Close();
    session.bHost = bHost;
    session.idLocal = idLocal;
    session.idHost = bHost ? idLocal : idOther;
    Net_StartTransport(session.transport,
                       {.bHost = bHost, .wire = std::move(wire), .clock = [] { return std::int64_t{0}; }});
    Net_SetLocalPeer(session.transport, idLocal);
    Net_LocalPeer(session.transport)->bSequenceBaseSet = true;
    session.AddPlayer(idOther, pszOther);
    session.bNetworkGameActive = true;
    Net_SetTransportActive(session.transport, true);
}
