#pragma once

// Root of the platform layer's objects: deleting through it runs the whole destructor.
class KObjectBase {
public:
    virtual ~KObjectBase() = default;
};
