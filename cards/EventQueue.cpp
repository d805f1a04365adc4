/*
 * Steps the events from the front once a frame, going on to the next while Update returns 1, and
 * calls OnFinish on each before deleting it.
 */
#include "cards/EventQueue.h"

EventQueue::~EventQueue() { Clear(); }

void EventQueue::Push(std::unique_ptr<Kartova_EventBase> event) {
  if (event != nullptr) events.push_back(std::move(event));
}

int EventQueue::Run() {
  auto it = events.begin();
  while (it != events.end()) {
    if ((*it)->IsFinished()) {
      (*it)->OnFinish();
      it = events.erase(it);
      if (it == events.end()) return 1;
      // The next event runs now without being asked whether it has finished.
    }
    const int r = (*it)->Update();
    if (r == 0) return 0;
    // Any other result also ends this frame's pass, leaving the later events without an update.
    if (r != 1) return 2;
    ++it;
  }
  return 1;
}

void EventQueue::Clear() {
  while (!events.empty()) {
    events.front()->OnFinish();
    events.pop_front();
  }
}
