/*
 * Answers questions about a seat's tokens and rolls by scanning fresh reads of the Player, and
 * shortens long texts. Simple counts and searches need the positions alone; questions about shared
 * cells and kills go through the match's IGameState, which decides what counts as the same cell or
 * a possible kill. getLeadingNonSafeToken builds on getSafeTokens, and CanKillWithThisRoll on
 * MoveRules::prospectivePosition. Results that name a token are its index in the seat's list, with
 * -1 for none found.
 */
#include "gameplay/rules/token_queries.h"

#include <algorithm>

#include "gameplay/rules/constants.h"
#include "gameplay/seats/player.h"

namespace Kestrune::Ludo::Gameplay {

using C = Constants;

namespace {

bool OnTrack(int position) { return position >= C::LocationPathBegin && position <= C::LocationPathEnd; }

// The last candidate that `better` prefers, starting from token 0.
template <class Better>
int Candidate(const std::vector<std::int32_t>& tokens, Better better) {
  if (tokens.empty()) return -1;
  int candidate = 0;
  for (int token = 1; token < static_cast<int>(tokens.size()); ++token) {
    // Both arguments are positions, not token numbers. The callers here pass strict comparisons,
    // so of two equal positions the lower token number stays.
    if (better(tokens[static_cast<std::size_t>(token)], tokens[static_cast<std::size_t>(candidate)])) {
      candidate = token;
    }
  }
  return candidate;
}

// Where a UTF-8 text holds this many 16-bit units; a character that needs two is never cut in two.
std::size_t BytesForUnits(const std::string& text, std::size_t units, std::size_t& counted) {
  std::size_t at = 0;
  counted = 0;
  while (at < text.size()) {
    auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte tells the length in bytes. Only four-byte characters need two 16-bit units;
    // shorter ones need one.
    std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::size_t width = length == 4 ? 2 : 1;
    // Stops before a character that would not fit whole. For the letter a followed by a four-byte
    // character, a limit of 2 returns 1 byte, and a limit of 3 returns 5.
    if (counted + width > units) break;
    counted += width;
    // A text that ends in the middle of a character would push the offset past its end; the
    // minimum keeps it within the size.
    at = std::min(text.size(), at + length);
  }
  return at;
}

}  // namespace

int TokenQueries::getFirstTokenAtBase(const Player& aPlayer) {
  std::vector<std::int32_t> tokens = aPlayer.Tokens();
  auto found = std::find(tokens.begin(), tokens.end(), C::LocationBase);
  return found == tokens.end() ? -1 : static_cast<int>(found - tokens.begin());
}

int TokenQueries::getTokensInBase(const Player& aPlayer) {
  std::vector<std::int32_t> tokens = aPlayer.Tokens();
  return static_cast<int>(std::count(tokens.begin(), tokens.end(), C::LocationBase));
}

int TokenQueries::getTokensInHome(const Player& aPlayer) {
  std::vector<std::int32_t> tokens = aPlayer.Tokens();
  return static_cast<int>(std::count(tokens.begin(), tokens.end(), C::LocationHome));
}

int TokenQueries::getFurthestNonHomePathToken(const Player& aPlayer) {
  // The track test leaves out tokens on the home stretch and at home: with positions 10, 30, 30
  // and 54 the answer is token 1.
  return Candidate(aPlayer.Tokens(), [](int position, int best) { return OnTrack(position) && position > best; });
}

int TokenQueries::getClosestToHomeToken(const Player& aPlayer) {
  std::vector<std::int32_t> tokens = aPlayer.Tokens();
  auto onBoard = [](int position) { return position >= C::LocationPathBegin && position < C::LocationHome; };
  int candidate = Candidate(tokens, [&](int position, int best) { return onBoard(position) && position > best; });
  return candidate >= 0 && onBoard(tokens[static_cast<std::size_t>(candidate)]) ? candidate : -1;
}

int TokenQueries::getLaggingToken(const Player& aPlayer) {
  return Candidate(aPlayer.Tokens(), [](int position, int best) { return position >= 1 && position < best; });
}

std::vector<int> TokenQueries::getSafeTokens(const MatchView& aMatch, const Player& aPlayer) {
  std::vector<int> safe;
  // A token can qualify more than once, by its position and through several pairs, so it is added
  // only if not yet listed.
  auto add = [&safe](int token) {
    if (std::find(safe.begin(), safe.end(), token) == safe.end()) safe.push_back(token);
  };
  for (int token = 0; token < C::TokenTotal; ++token) {
    if (MoveRules::isTokenOnStaticSafe(aPlayer, token)) add(token);
  }
  IGameState& board = aMatch.rules.GameState();
  // Starting b after a asks the board about each pair once: six questions for four tokens.
  for (int a = 0; a < C::TokenTotal - 1; ++a) {
    for (int b = a + 1; b < C::TokenTotal; ++b) {
      if (board.isOnSameCell(aPlayer, a, aPlayer, b)) {
        add(a);
        add(b);
      }
    }
  }
  return safe;
}

int TokenQueries::getLeadingNonSafeToken(const MatchView& aMatch, const Player& aPlayer) {
  std::vector<std::int32_t> tokens = aPlayer.Tokens();
  std::vector<int> safe = getSafeTokens(aMatch, aPlayer);
  int leading = -1;
  for (int token = 0; token < static_cast<int>(tokens.size()); ++token) {
    int position = tokens[static_cast<std::size_t>(token)];
    // With positions 22, 30, 45 and 55 and no shared cells, 22 is a safe position and 55 is off
    // the loop, so token 2 at 45 leads.
    if (!OnTrack(position) || std::find(safe.begin(), safe.end(), token) != safe.end()) continue;
    // The test for a negative leading must stay first, as it keeps -1 from being used as an index.
    if (leading < 0 || position > tokens[static_cast<std::size_t>(leading)]) leading = token;
  }
  return leading;
}

std::vector<int> TokenQueries::getTokensOnSameCell(const MatchView& aMatch, const Player& aPlayer, int aTokenNum) {
  std::vector<int> same;
  for (int token = 0; token < C::TokenTotal; ++token) {
    // The token itself is left out, so an empty list means that it shares its cell with no other
    // token of the seat.
    if (token != aTokenNum && aMatch.rules.GameState().isOnSameCell(aPlayer, aTokenNum, aPlayer, token)) {
      same.push_back(token);
    }
  }
  return same;
}

bool TokenQueries::IsTripleRoll6Repeat(const Player& aPlayer) {
  std::vector<std::int32_t> rolls = aPlayer.DiceRolls();
  if (rolls.size() <= 2) return false;
  // The three sixes must follow one another, anywhere in the list: 2, 6, 6, 6 counts, while 6, 6,
  // 3, 6 does not.
  for (std::size_t at = 0; at + 2 < rolls.size(); ++at) {
    if (rolls[at] == 6 && rolls[at + 1] == 6 && rolls[at + 2] == 6) return true;
  }
  return false;
}

bool TokenQueries::CanKillWithThisRoll(const MatchView& aMatch, const Player& aPlayer, int aRollValue) {
  std::vector<std::int32_t> tokens = aPlayer.Tokens();
  IGameState& board = aMatch.rules.GameState();
  for (int token = 0; token < static_cast<int>(tokens.size()); ++token) {
    // The target is not checked against the end of the path and can lie beyond home, so
    // canKillToken has to cope with such positions.
    int target = aMatch.rules.prospectivePosition(aPlayer, tokens[static_cast<std::size_t>(token)], aRollValue);
    for (const std::shared_ptr<Player>& other : aMatch.players) {
      if (other->Id() == aPlayer.Id()) continue;
      for (int victim = 0; victim < C::TokenTotal; ++victim) {
        if (board.canKillToken(aPlayer, token, *other, victim, target)) return true;
      }
    }
  }
  return false;
}

std::string TokenQueries::getTruncatedString(const std::string& aInput, std::size_t aMaxLength) {
  std::size_t counted = 0;
  std::size_t cut = BytesForUnits(aInput, aMaxLength, counted);
  if (cut >= aInput.size()) return aInput;
  // The dots come on top of the limit: with a limit of 5, abcdefgh becomes abcde... and is 8 units
  // long.
  return aInput.substr(0, cut) + "...";
}

}  // namespace Kestrune::Ludo::Gameplay
