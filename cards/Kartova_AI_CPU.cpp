/*
 * Lets a rival's policy answer the table's questions. Each Choose method gives Decide the
 * candidates, the matching option list of MatchModel and the policy call to make. The policy
 * answers with an index into the options, and Decide hands back the candidate at the same place,
 * so both lists must run in the same order.
 */
#include "cards/Kartova_AI_CPU.h"

#include "rules/MatchModel.h"
#include "system/SystemContext.h"

Kartova_AI_CPU::Kartova_AI_CPU(const int characterId, const int level, const uint32_t seed) {
  AiProfile profile;
  // Character 3 at level 2 is looked up as 302; without such a key the profile keeps its empty
  // lists.
  if (const AiProfile* p = SystemContext::Instance().ai.Find(characterId * 100 + level)) profile = *p;
  policy = RivalPolicy(profile, seed);
}

template <typename T, typename Choose>
int Kartova_AI_CPU::Decide(const std::vector<T*>& candidates, const int mode, T** out,
                           void (MatchModel::*list)(std::vector<int>&) const, Choose choose) {
  *out = nullptr;
  if (candidates.empty() || (mode != 0 && mode != 1)) return 1;
  // Starts as a pass, so a mode 1 call with no match watched, or with lists of different lengths,
  // returns 1 and leaves out null.
  int k = RivalPolicy::kPass;
  if (mode == 0) {
    // Mode 0 does not need the match: the list of zeros tells the policy only how many candidates
    // there are.
    k = policy.ChooseAtRandom(options = std::vector<int>(candidates.size()));
  } else if (match != nullptr) {
    (match->*list)(options);
    // The table offers the rules' options in the rules' order.
    if (options.size() == candidates.size()) k = choose(options);
  }
  if (k == RivalPolicy::kPass) return 1;
  *out = candidates[static_cast<size_t>(k)];
  return 0;
}

int Kartova_AI_CPU::ChooseAction(const std::vector<Kartova_Card*>& candidates, const int mode, Kartova_Card** out) {
  return Decide(candidates, mode, out, &MatchModel::ActionOptions,
                [&](const std::vector<int>& o) { return policy.ChooseAction(*match, o); });
}

int Kartova_AI_CPU::ChooseBuy(const std::vector<Kartova_Card*>& candidates, const int mode, Kartova_Card** out) {
  return Decide(candidates, mode, out, &MatchModel::BuyOptions,
                [&](const std::vector<int>& o) { return policy.ChooseBuy(*match, o); });
}

int Kartova_AI_CPU::ChooseUpgrade(const std::vector<Kartova_Card*>& candidates, const int mode, Kartova_Card** out) {
  return Decide(candidates, mode, out, &MatchModel::UpgradeOptions,
                [&](const std::vector<int>& o) { return policy.ChooseUpgrade(*match, o); });
}

int Kartova_AI_CPU::ChooseTarget(const std::vector<Kartova_Player*>& candidates, const int mode, Kartova_Player** out) {
  return Decide(candidates, mode, out, &MatchModel::TargetOptions,
                [&](const std::vector<int>& o) { return policy.ChooseTarget(*match, o); });
}

// The policy's answer is dropped; it is asked only so that its memory and its chances move on as
// they did in play.
void Kartova_AI_CPU::Rehearse(const MatchModel& m) {
  // As Decide asks: the policy only when the rules offer something to choose.
  using Options = void (MatchModel::*)(std::vector<int>&) const;
  using Choose = int (RivalPolicy::*)(const MatchModel&, const std::vector<int>&);
  struct Question {
    Ask ask;
    Options list;
    Choose choose;
  };
  static constexpr Question kQuestions[] = {
      {Ask::kAction, &MatchModel::ActionOptions, &RivalPolicy::ChooseAction},
      {Ask::kBuy, &MatchModel::BuyOptions, &RivalPolicy::ChooseBuy},
      {Ask::kTarget, &MatchModel::TargetOptions, &RivalPolicy::ChooseTarget},
      {Ask::kUpgrade, &MatchModel::UpgradeOptions, &RivalPolicy::ChooseUpgrade},
  };
  for (const Question& q : kQuestions) {
    // Each kind of question stands once in the table, so at most one is asked.
    if (q.ask != m.Awaiting()) continue;
    (m.*q.list)(options);
    if (!options.empty()) (policy.*q.choose)(m, options);
  }
}
