#pragma once

#include "KObjectBase.h"

// A platform object that can sit in one of the layer's intrusive lists
// (pictures and sounds do). The links are the list's to set; the object owns neither.
class KObjectListable : public KObjectBase {
public:
    KObjectListable* next = nullptr;
    KObjectListable* previous = nullptr;
};
