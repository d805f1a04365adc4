// Kit objects of one kind by handle: pictures, sounds, fonts, open files and folder listings. A
// freed slot is used again, so a run that makes and frees handles all the time (a copy of an
// effect for every play) keeps a table only as large as the most it held at once. A handle carries its slot's generation as well as its index, so a handle
// kept after its object was freed finds nothing rather than the slot's next object.
#ifndef VELMORA_PLATFORM_HANDLETABLE_H
#define VELMORA_PLATFORM_HANDLETABLE_H

#include <cstdint>
#include <memory>
#include <vector>

namespace kit {

// Handles carry their kind in the top bits so no two kinds share a value and 0 is never one.
enum class HandleKind : int { Graph = 1, Sound = 2, Font = 3, File = 4, Find = 5 };
constexpr int kHandleKindShift = 24;

template <class T>
class HandleTable {
 public:
  explicit HandleTable(const HandleKind k) : kind(k) {}

  // Stores the object and returns its handle, or -1 when every slot a handle can name is taken.
  int Add(std::unique_ptr<T> object) {
    int index = -1;
    if (!freed.empty()) {
      index = freed.back();
      freed.pop_back();
    } else if (objects.size() < static_cast<size_t>(kSlots)) {
      index = static_cast<int>(objects.size());
      objects.emplace_back();
      generations.push_back(0);
    } else {
      return -1;
    }
    const auto at = static_cast<size_t>(index);
    objects[at] = std::move(object);
    return Handle(at);
  }

  // The object a handle names, or null for a handle of another kind, a freed one or garbage.
  T* Find(const int handle) const {
    if (handle <= 0 || (handle >> kHandleKindShift) != static_cast<int>(kind)) return nullptr;
    const int index = (handle & (kSlots)) - 1;
    if (index < 0 || index >= static_cast<int>(objects.size())) return nullptr;
    const auto at = static_cast<size_t>(index);
    if (((handle >> kIndexBits) & kGenerationMask) != generations[at]) return nullptr;
    return objects[at].get();
  }

  // Frees the object a handle names; its slot is given to a later Add under a new generation.
  void Remove(const int handle) {
    if (Find(handle) == nullptr) return;
    const auto at = static_cast<size_t>((handle & kSlots) - 1);
    objects[at].reset();
    generations[at] = static_cast<std::uint8_t>((generations[at] + 1) & kGenerationMask);
    freed.push_back(static_cast<int>(at));
  }

  // Frees every object; handles given out before name nothing afterwards.
  void Clear() {
    for (size_t i = 0; i < objects.size(); ++i)
      if (objects[i] != nullptr) Remove(Handle(i));
  }

  // Calls f on every live object, in slot order (the table's constness is not the objects').
  template <class F>
  void ForEach(F&& f) const {
    for (const auto& object : objects)
      if (object != nullptr) f(*object);
  }

 private:
  static constexpr int kIndexBits = 16;
  static constexpr int kSlots = (1 << kIndexBits) - 1;  // index + 1 fits the low bits; also their mask
  static constexpr int kGenerationMask = (1 << (kHandleKindShift - kIndexBits)) - 1;

  int Handle(const size_t at) const {
    return (static_cast<int>(kind) << kHandleKindShift) | (generations[at] << kIndexBits) | static_cast<int>(at + 1);
  }

  HandleKind kind;
  std::vector<std::unique_ptr<T>> objects;
  std::vector<std::uint8_t> generations;
  std::vector<int> freed;
};

}  // namespace kit

#endif
