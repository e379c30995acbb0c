#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/base/Object.h"
#include "engine/render/Texture.h"

namespace tt {

/// The pictures a back end has made or is making, one per texture and size bucket,
/// bounded in bytes (a picture counts from when it is asked for):
/// when the bound is passed, the least recently used go first. Two kinds are never
/// dropped: kept ones (pictures asked to stay warm, which still count towards the bound)
/// and those used in the current frame (the bound may be passed for as long as one
/// frame needs more). Main thread only.
template <class Value>
class PictureCache {
 public:
  struct Entry {
    Ref<Texture> owner;
    int bucket = 0;
    Value value{};
    size_t bytes = 0;
    uint64_t lastUsed = 0;
    bool kept = false;
  };
  /// Frees an entry's value when it is dropped.
  using Release = std::function<void(Value&)>;

  PictureCache(size_t boundBytes, Release release)
      : bound_(boundBytes), release_(std::move(release)) {}
  ~PictureCache() { Clear(); }
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  /// Starts a new frame: what was used until now may be dropped again.
  void NextFrame() { ++frame_; }
  /// The entry, marked used this frame; null when there is none. An entry left by a
  /// freed texture at the same address is dropped, not returned.
  Entry* Find(const Texture& texture, int bucket) {
    auto it = entries_.find({&texture, bucket});
    if (it == entries_.end()) return nullptr;
    if (it->second.owner.get() != &texture) {
      Erase(it);
      return nullptr;
    }
    it->second.lastUsed = frame_;
    return &it->second;
  }
  /// A new empty entry (no bytes yet), used this frame. There must be none for the key.
  Entry& Add(const Texture& texture, int bucket) {
    Entry& e = entries_[{&texture, bucket}];
    e.owner = const_cast<Texture*>(&texture);
    e.bucket = bucket;
    e.lastUsed = frame_;
    return e;
  }
  /// Drops others until `bytes` more fit within the bound (as far as they may go): called
  /// before a picture is made, so that the cache never holds more than its bound.
  void MakeRoom(size_t bytes) { Trim(bytes); }
  /// The entry's size once its picture is made; then drops others while over the bound.
  void SetBytes(Entry& entry, size_t bytes) {
    bytes_ = bytes_ - entry.bytes + bytes;
    entry.bytes = bytes;
    Trim(0);
  }
  /// The texture's pictures are no longer kept warm: they go like any other once unused.
  void LetGo(const Texture& texture) {
    for (auto& [key, e] : entries_)
      if (key.texture == &texture && e.owner.get() == &texture) e.kept = false;
  }
  /// Drops the entries of textures that no longer exist.
  void DropDead() {
    for (auto it = entries_.begin(); it != entries_.end();)
      it = it->second.owner ? std::next(it) : Erase(it);
  }
  void Clear() {
    for (auto it = entries_.begin(); it != entries_.end();) it = Erase(it);
  }

  size_t bytes() const { return bytes_; }
  size_t bound() const { return bound_; }
  void SetBound(size_t bytes) {
    bound_ = bytes;
    Trim(0);
  }
  template <class F>
  void ForEach(F&& f) const {
    for (const auto& [key, e] : entries_) f(e);
  }

 private:
  struct Key {
    const Texture* texture;
    int bucket;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.texture) * 31 + static_cast<size_t>(k.bucket);
    }
  };
  using Map = std::unordered_map<Key, Entry, KeyHash>;

  typename Map::iterator Erase(typename Map::iterator it) {
    bytes_ -= it->second.bytes;
    if (release_) release_(it->second.value);
    return entries_.erase(it);
  }
  void Trim(size_t incoming) {
    while (bytes_ + incoming > bound_) {
      auto oldest = entries_.end();
      for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        const Entry& e = it->second;
        if (e.kept || e.lastUsed == frame_ || e.bytes == 0) continue;
        if (oldest == entries_.end() || e.lastUsed < oldest->second.lastUsed) oldest = it;
      }
      if (oldest == entries_.end()) return;
      Erase(oldest);
    }
  }

  size_t bound_;
  Release release_;
  Map entries_;
  size_t bytes_ = 0;
  uint64_t frame_ = 1;
};

}  // namespace tt
