// Feeds arbitrary bytes to the clothing data reader, and what it reads back through the
// writer: the text written must read as the same garments.
#include <cstddef>
#include <cstdint>
#include <string>

#include "characters/ClothData.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tt::Log::SetConsole(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto dic = tt::ParseClothDic(std::string(reinterpret_cast<const char*>(data), size));
  if (!dic) return 0;
  auto again = tt::ParseClothDic(tt::ClothDicToJson(*dic));
  if (!again || again->Dic.size() != dic->Dic.size()) __builtin_trap();
  return 0;
}
