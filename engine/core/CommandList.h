#pragma once

#include "RenderCommand.h"

#include <cstddef>

namespace eng {

// A read-only run of a renderer's commands (valid until the renderer's next render or
// clear): what tests and benchmarks read of a frame.
class CommandList {
public:
    CommandList(const RenderCommand* first, size_t count) : first_(first), count_(count) {}

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const RenderCommand& operator[](size_t i) const { return first_[i]; }
    const RenderCommand& front() const { return first_[0]; }
    const RenderCommand& back() const { return first_[count_ - 1]; }
    const RenderCommand* begin() const { return first_; }
    const RenderCommand* end() const { return first_ + count_; }

private:
    const RenderCommand* first_;
    size_t count_;
};

} // namespace eng
