#pragma once

// Lets a header declare its content binding without pulling in the reflection machinery:
//   static void Bind(TypeBuilder<Camera>& t);        // defined in Camera.cpp
//   void BindEnum(EnumBuilder<Ease>& e);             // beside the enum, defined in a .cpp

namespace tt {
template <class T> class TypeBuilder;
template <class E> class EnumBuilder;
}  // namespace tt
