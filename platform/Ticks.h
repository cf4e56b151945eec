#pragma once
// The system tick count: milliseconds as an unsigned 32-bit value that wraps
// after about 49.7 days. A fake source lets tests set any value.
#include <cstdint>

namespace platform {

class TickSource {
public:
    virtual ~TickSource() = default;
    virtual std::uint32_t Now() = 0;
};

// Milliseconds of a monotonic clock, truncated to 32 bits.
class SteadyTickSource final : public TickSource {
public:
    std::uint32_t Now() override;
};

class FakeTickSource final : public TickSource {
public:
    explicit FakeTickSource(std::uint32_t start = 0) : now_(start) {}
    std::uint32_t Now() override { return now_; }
    void Set(std::uint32_t value) { now_ = value; }
    void Advance(std::uint32_t ms) { now_ += ms; }  // wraps like the real count

private:
    std::uint32_t now_;
};

// The program's tick count, from the installed source (the steady clock unless
// a test installed another).
std::uint32_t GetTickCount();
void InstallTickSource(TickSource* source);  // nullptr restores the steady clock

class ScopedTickSource {
public:
    explicit ScopedTickSource(TickSource& source) { InstallTickSource(&source); }
    ~ScopedTickSource() { InstallTickSource(nullptr); }
    ScopedTickSource(const ScopedTickSource&) = delete;
    ScopedTickSource& operator=(const ScopedTickSource&) = delete;
};

}  // namespace platform
