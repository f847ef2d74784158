#pragma once

// The whole message catalogue, for the code that needs all of it; everyone else includes one family.
//
// `C2S...` are the client's requests and `S2C...` the server's messages. Each is a plain record with its key and one
// field list, which serves both directions; `NetMessage<T>` makes it an `OmbrixNetMessage`. A list's count is the
// size of its vector. Times are Unix seconds unless a field says otherwise.

#include "game/net/messages/battle_messages.h"
#include "game/net/messages/campaign_messages.h"
#include "game/net/messages/contest_messages.h"
#include "game/net/messages/error_messages.h"
#include "game/net/messages/escort_messages.h"
#include "game/net/messages/friend_messages.h"
#include "game/net/messages/growth_messages.h"
#include "game/net/messages/item_messages.h"
#include "game/net/messages/login_messages.h"
#include "game/net/messages/match_messages.h"
#include "game/net/messages/relation_messages.h"
#include "game/net/messages/scene_messages.h"
#include "game/net/messages/social_messages.h"
#include "game/net/messages/sync_messages.h"
#include "game/net/messages/task_messages.h"
#include "game/net/messages/troops_messages.h"
