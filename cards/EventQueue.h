#pragma once

#include <list>
#include <memory>

#include "cards/Kartova_EventBase.h"

// Frame-stepped events run in order: an event that passes lets the next one run alongside it,
// one that holds makes the rest wait. A finished event is removed at the start of the next run.
class EventQueue {
 public:
  EventQueue() = default;
  // Finishes every pending event (a sliding card lands at once).
  ~EventQueue();
  EventQueue(const EventQueue&) = delete;
  EventQueue& operator=(const EventQueue&) = delete;

  // Appends an event; nullptr is ignored.
  void Push(std::unique_ptr<Kartova_EventBase> event);
  // One frame: 1 when nothing holds the queue (also when empty), 0 when an event holds it,
  // 2 when an event stopped the run.
  int Run();
  // Calls OnFinish on every event, front first, and deletes it.
  void Clear();
  // The last event, or nullptr.
  Kartova_EventBase* Back() const { return events.empty() ? nullptr : events.back().get(); }
  bool Empty() const { return events.empty(); }

 private:
  std::list<std::unique_ptr<Kartova_EventBase>> events;
};
